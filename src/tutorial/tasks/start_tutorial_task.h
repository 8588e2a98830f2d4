// Sets the tutorials going once the current investigation is launched. It never fails.
#pragma once

#include "core/injection/container.h"
#include "tutorial/tutorial_error_code.h"

namespace calverin {

class IInvestigation;
class IInvestigationController;
class ITutorialController;

// Listens on two levels: to the controller for a new investigation, and to the investigation
// itself for its launch.
class StartTutorialTask final : public TutorialTaskBase {
public:
    using Inject = Deps<IInvestigationController, ITutorialController>;
    StartTutorialTask(IInvestigationController& investigationController, ITutorialController& tutorialController)
        : _investigationController(investigationController), _tutorialController(tutorialController) {}

private:
    void DoExecute() override;
    void OnComplete() override;

    void RunIfLaunched();
    // Moves the launch listener over to the given investigation.
    void Observe(Ref<IInvestigation> investigation);

    IInvestigationController& _investigationController;
    ITutorialController& _tutorialController;
    // The one whose LaunchChanged is bound to this task; null when there is none, and again after
    // completion.
    Ref<IInvestigation> _investigation;
};

}  // namespace calverin
