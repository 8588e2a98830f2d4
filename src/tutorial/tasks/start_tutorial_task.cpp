/*
 * Waits until the current investigation is launched, then runs the tutorials and succeeds. A new
 * investigation and a change of launch both lead to RunIfLaunched, which checks afresh.
 */
#include "tutorial/tasks/start_tutorial_task.h"

#include "story/investigation/investigation_controller.h"
#include "tutorial/tutorial_controller.h"

namespace calverin {

void StartTutorialTask::DoExecute() {
    _investigationController.NewInvestigation.Add(Bind<&StartTutorialTask::RunIfLaunched>(this));
    // The investigation may be launched already, with no event left to come.
    RunIfLaunched();
}

void StartTutorialTask::OnComplete() {
    Observe(nullptr);
    _investigationController.NewInvestigation.Remove(Bind<&StartTutorialTask::RunIfLaunched>(this));
    TutorialTaskBase::OnComplete();
}

void StartTutorialTask::RunIfLaunched() {
    if (!isWorkingPhase()) {
        return;
    }
    Observe(_investigationController.investigation());
    if (_investigation && _investigation->isLaunched()) {
        _tutorialController.RunTutorial();
        Succeed();
    }
}

// The old binding goes before the new one is added, so observing the same investigation again does
// not bind twice. Null only unbinds.
void StartTutorialTask::Observe(Ref<IInvestigation> investigation) {
    if (_investigation) {
        _investigation->LaunchChanged.Remove(Bind<&StartTutorialTask::RunIfLaunched>(this));
    }
    _investigation = std::move(investigation);
    if (_investigation) {
        _investigation->LaunchChanged.Add(Bind<&StartTutorialTask::RunIfLaunched>(this));
    }
}

}  // namespace calverin
