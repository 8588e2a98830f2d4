/*
 * Builds the tutorial's steps and tasks through dependency injection. What takes arguments of its
 * own goes through `Create`, while the step builder and the start task are resolved without any.
 */
#include "tutorial/popup/show_popup_task.h"
#include "tutorial/steps/step_builder.h"
#include "tutorial/tasks/start_tutorial_task.h"
#include "tutorial/tasks/tutorial_task.h"
#include "tutorial/tutorial_model_factory.h"
#include "tutorial/tutorial_task_factory.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {

TutorialStep TutorialModelFactory::CreateStep(const TutorialStepData& data) {
    return Resolve<TutorialStepBuilder>()->CreateStep(data);
}

Ref<IShowTutorialPopupTask> TutorialTaskFactory::CreateShowTutorialPopup(Ref<UITutorialPopupLayer> popupLayer,
                                                                         const TutorialStep& step) {
    const Ref<UserInterfaceView> view = Resolve<IUIController>()->uiView();
    // The view may not exist yet, or may have no camera. Both are checked before the task is
    // created, so it never receives a null camera and the caller learns of the problem here, not
    // midway through the popup.
    if (!view || !view->uiCamera()) {
        throw ArgumentException("User interface camera not found.");
    }
    return Create<ShowTutorialPopupTask>(std::move(popupLayer), view->uiCamera(), step);
}

Ref<ITask> TutorialTaskFactory::CreateTutorialTask(const TutorialData& data) {
    return Create<TutorialTask>(data);
}

Ref<ITask> TutorialTaskFactory::CreateStartTutorial() {
    return Resolve<StartTutorialTask>();
}

}  // namespace calverin
