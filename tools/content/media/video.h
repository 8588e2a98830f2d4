// A film made from a storyboard: still pictures that the camera slowly closes on, dissolving into each other, each
// with an optional caption that stands still over it while it stands alone.
//
//   {"shots": [{"svg": "...", "caption": "...", "seconds": 3, "zoomFrom": 1, "zoomTo": 1.06, "focusX": 0.5,
//               "focusY": 0.5}],
//    "fade": seconds, "height": pixels, "sound": an optional recipe of sound.h}
#pragma once

#include <string>

#include "base/exceptions.h"
#include "base/json.h"

namespace calverin::content {

/// The bytes of an MP4 file, 16:9 and as long as its shots together.
std::string RenderVideo(const Json& storyboard);

}  // namespace calverin::content
