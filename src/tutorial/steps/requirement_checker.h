// The one place where a requirement meets the live game.
#pragma once

#include "core/injection/container.h"
#include "tutorial/model/requirements.h"

namespace calverin {

class IDialogController;
class IGameController;
class IInvestigation;
class IInvestigationController;
class IPlayerController;
class IUIController;
class IWindowController;

/// Whether the story stands where the requirement says; without an investigation it stands nowhere. One that names a
/// mission or an action that the chapter lacks, or more than one relation, is logged, and does not hold.
bool IsStoryAt(const IInvestigation* investigation, const TutorialRequiredInvestigationProgress& required);

/// A requirement that makes no sense is logged, and does not hold.
class TutorialRequirementChecker final : public virtual Object {
public:
    using Inject = Deps<IPlayerController, IInvestigationController, IWindowController, IDialogController,
                        IUIController, IGameController>;
    TutorialRequirementChecker(IPlayerController& players, IInvestigationController& investigations,
                               IWindowController& windows, IDialogController& dialogs, IUIController& ui,
                               IGameController& game);

    bool AllHold(const std::vector<TutorialRequirement>& requirements) const;
    bool AllHold(const std::vector<TutorialStepRequirement>& requirements) const;

private:
    template <class Requirement>
    bool CheckEach(const std::vector<Requirement>& requirements) const;

    bool Holds(const TutorialRequiredLevel& required) const;
    bool Holds(const TutorialRequiredGameLevel& required) const;
    bool Holds(const TutorialRequiredScreen& required) const;
    bool Holds(const TutorialRequiredWindow& required) const;
    bool Holds(const TutorialRequiredNoWindows& required) const;
    bool Holds(const TutorialRequiredPreloaderState& required) const;
    bool Holds(const TutorialRequiredInvestigationProgress& required) const;
    bool Holds(const TutorialRequiredPlayerHasBooster& required) const;
    bool Holds(const TutorialRequiredScreenUIElementsShown& required) const;
    bool Holds(const TutorialRequiredFieldIdle& required) const;
    bool Holds(const TutorialRequiredGameState& required) const;
    bool Holds(const TutorialRequiredAnimationNotRunning& required) const;

    IPlayerController& _players;
    IInvestigationController& _investigations;
    IWindowController& _windows;
    IDialogController& _dialogs;
    IUIController& _ui;
    IGameController& _game;
};

}  // namespace calverin
