// The kinds of sound tracks and audio players, and the sizes in which videos come.
#pragma once

#include "base/enum.h"

namespace calverin {

/// The value is the height of the picture.
NAMED_ENUM(VideoResolution, None = 0, SD = 480, HD = 720, FullHD = 1080);
NAMED_ENUM(SoundTrackType, None, LaunchScreen, Location, Gameplay);
NAMED_ENUM(AudioPlayerType, Music, Sound);

}  // namespace calverin
