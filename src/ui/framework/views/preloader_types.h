// The states that others set on preloaders or wait for.
#pragma once

#include "base/enum.h"
#include "core/result.h"

namespace calverin {

class IPreloaderView;

using PreloaderDidComplete = DidCompleteWith<Ref<IPreloaderView>>;

NAMED_ENUM(LevelPreloaderState, None = 0, StartLevel = 1, RestartLevel = 2, EndLevel = 4);

/// In the order of their passing. During `FadeIn` a fill covers the screen, and during `FadeOut` it uncovers the game.
NAMED_ENUM(MainLaunchScreenShowState, None, Appear, Idle, FadeIn, FadeOut, Hidden);

NAMED_ENUM(MainLaunchScreenViewState, None = 0, FacebookNotConnected = 1, FacebookConnected = 2,
           ShowingFacebookNotConnected = 4, ShowingFacebookConnected = 8, Hiding = 16);

}  // namespace calverin
