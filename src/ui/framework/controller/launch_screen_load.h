// Loading that may have to begin while the main launch screen is still up, and so needs a preloader only once that
// goes.
#pragma once

#include "core/tasks/task.h"

namespace calverin {

class ICommonTaskFactory;
class IUIController;

/// From its appearance until it begins to uncover the game.
bool IsMainLaunchScreenOnDisplay(const IUIController& uiController);

/// Runs `load`, and calls `showPreloader` as soon as no launch screen hides the game: at once, if none is on display.
/// Behind a launch screen, `load` waits for it to have appeared, and the task succeeds no sooner than it fades out.
Ref<ITask> CreateLoadBehindLaunchScreen(IUIController& uiController, ICommonTaskFactory& commonTaskFactory,
                                        Ref<ITask> load, Action showPreloader);

}  // namespace calverin
