/*
 * Registers the investigation's classes under their interfaces, and afterwards gives the two
 * controllers their collaborators. Binding and set-up are separate steps because the controllers
 * need each other: the investigation controller takes INotebookController, and the notebook
 * controller takes IInvestigationController. Both can therefore be resolved first and connected
 * later.
 */
#include "story/investigation/investigation_bindings.h"

#include "story/investigation/action_timer_notifications.h"
#include "story/investigation/controller/investigation_controller_impl.h"
#include "story/investigation/model/investigation_factory_impl.h"
#include "story/investigation/notebook/notebook_controller_impl.h"
#include "story/investigation/notebook/notebook_task_factory.h"
#include "story/investigation/speed_up/speed_up_product.h"
#include "story/investigation/tasks/investigation_task_factory_impl.h"
#include "story/investigation/tasks/popup_tasks.h"

namespace calverin {

// InvestigationController is bound under five interfaces, so that callers can ask for a narrow
// role such as IPrologueProgress. The notebook controller has two in the same way.
void BindInvestigation(IDependencyContrainer& container) {
    container.BindSingleton<IInvestigationController, InvestigationController>()
        .BindSingleton<ILocationScreenElements, InvestigationController>()
        .BindSingleton<ICurrentInvestigation, InvestigationController>()
        .BindSingleton<IChapterBackgrounds, InvestigationController>()
        .BindSingleton<IPrologueProgress, InvestigationController>()
        .BindSingleton<IInvestigationFactory, InvestigationFactory>()
        .BindSingleton<IInvestigationTaskFactory, InvestigationTaskFactory>()
        .BindSingleton<ISpeedUpProductFactory, SpeedUpProductFactory>()
        .BindSingleton<INotebookController, NotebookController>()
        .BindSingleton<INotebookWindow, NotebookController>()
        .BindSingleton<INotebookTaskFactory, NotebookTaskFactory>()
        .BindTo<IShowNewMissionHintTask, ShowNewMissionHintTask>();
}

// Resolves the concrete class, since Setup is not part of IInvestigationController. The list fills
// Collaborators by position and must keep the order of its members.
void SetupInvestigationController(IDependencyContrainer& container) {
    container.Shared<InvestigationController>().Setup({
        container.Shared<IUIController>(),
        container.Shared<IChapterController>(),
        container.Shared<IPlayerController>(),
        container.Shared<IWindowController>(),
        container.Shared<IPurchaseController>(),
        container.Shared<IProductStorageController>(),
        container.Shared<IAnalyticsController>(),
        container.Shared<IInputController>(),
        container.Shared<INotebookController>(),
        container.Shared<IOptionsController>(),
        container.Shared<IGameController>(),
        container.Shared<IInvestigationFactory>(),
        container.Shared<IInvestigationTaskFactory>(),
        container.Shared<IActionTimerNotifications>(),
    });
}

// Like the set-up above, this goes to the concrete class, and the order of the list matters.
void SetupNotebookController(IDependencyContrainer& container) {
    container.Shared<NotebookController>().Setup({
        container.Shared<IWindowController>(),
        container.Shared<IChapterController>(),
        container.Shared<IInvestigationController>(),
        container.Shared<IResourceController>(),
        container.Shared<ICleanupController>(),
        container.Shared<INotebookTaskFactory>(),
    });
}

}  // namespace calverin
