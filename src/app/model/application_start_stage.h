// The points that the game passes on its way from launch to the running investigation.
#pragma once

#include "base/enum.h"

namespace calverin {

NAMED_ENUM(ApplicationStartStage, None, Launch, ShowProgress, MainAssetsLoaded, Auth, IntroPrepared, ChapterPreloaded,
           ShowMainLaunchScreen, RunInvestigation);

}  // namespace calverin
