/*
 * Passes each request for a restore or collection task on to the factory given in `Setup`, which
 * is held by plain pointer and so must outlive its use here.
 */
#include "story/script/replay/scene_save_controller.h"

#include "story/script/replay/scene_save_tasks.h"

namespace calverin {

void SceneSaveController::Setup(SceneSaveTaskFactory& taskFactory) {
    _taskFactory = &taskFactory;
    SetupComplete();
}

Ref<ITask> SceneSaveController::CreateRestoreSceneByScript(Ref<IInvestigation> investigation,
                                                           CollectFaults collectFaults, Action onReplay) {
    CheckIsSetupCompleted();
    return _taskFactory->CreateRestoreSceneByScript(std::move(investigation), collectFaults, std::move(onReplay));
}

Ref<ITask> SceneSaveController::CreateCollectScriptCallsByInvestigationProceed(Ref<IInvestigation> investigation) {
    CheckIsSetupCompleted();
    // This call takes no choice about faults, so a collection asked for here logs them.
    return _taskFactory->CreateCollectScriptCallsByInvestigationProceed(std::move(investigation), CollectFaults::Log);
}

}  // namespace calverin
