// Sound effects and music, mixed from a recipe:
//
//   {"layers": [{"synth": "sox effects that make a sound" | "abc": "a tune", "at": seconds, "gain": dB,
//                "effects": "sox effects"}],
//    "effects": "sox effects on the mix", "gain": dB, "loop": false}
//
// Every sound comes out equally loud, apart from its `gain`. A loop is cut at the end of its tune's last bar, and what
// rings on is folded into its start.
#pragma once

#include <string>

#include "base/exceptions.h"
#include "base/json.h"

namespace calverin::content {

/// The bytes of an MP3 file.
std::string RenderSound(const Json& recipe);

}  // namespace calverin::content
