/*
 * Composes a load with the call that shows its preloader, in an order that depends on the launch
 * screen. That screen's state is read when the task is created, not when it runs.
 */
#include "ui/framework/controller/launch_screen_load.h"

#include "core/feature/common_task_factory.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/preloader_views.h"

namespace calverin {

bool IsMainLaunchScreenOnDisplay(const IUIController& uiController) {
    const Ref<IMainLaunchScreenView> view = uiController.mainLaunchScreenView();
    // Compares by the order of the enum's values, so a state placed between these two counts as on
    // display.
    return view && view->showState() >= MainLaunchScreenShowState::Appear &&
           view->showState() <= MainLaunchScreenShowState::FadeIn;
}

Ref<ITask> CreateLoadBehindLaunchScreen(IUIController& uiController, ICommonTaskFactory& commonTaskFactory,
                                        Ref<ITask> load, Action showPreloader) {
    const Ref<ITask> cover = commonTaskFactory.CreateCall(std::move(showPreloader));
    if (!IsMainLaunchScreenOnDisplay(uiController)) {
        return commonTaskFactory.Sequentially(cover, std::move(load));
    }
    const bool isAppearing = uiController.mainLaunchScreenView()->showState() == MainLaunchScreenShowState::Appear;
    // Past Appear there is nothing to wait for, and this step stays null.
    const Ref<ITask> idle =
        isAppearing ? uiController.CreateWaitForMainLaunchScreenShowState(MainLaunchScreenShowState::Idle) : nullptr;
    const Ref<ITask> fadeOut = uiController.CreateWaitForMainLaunchScreenShowState(MainLaunchScreenShowState::FadeOut);
    // The load runs beside the wait, so one that takes 2 seconds under a screen that fades at 5
    // still ends with the preloader shown.
    return commonTaskFactory.Sequentially(
        idle, commonTaskFactory.Parallelly(std::move(load), commonTaskFactory.Sequentially(fadeOut, cover)));
}

}  // namespace calverin
