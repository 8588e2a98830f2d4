// Watches the game, and once in each frame that changed it looks for a tutorial to start.
#pragma once

#include <deque>
#include <set>

#include "core/updatable.h"
#include "tutorial/model/tutorial_data.h"
#include "tutorial/tutorial_controller.h"

namespace calverin {

class IInvestigation;
class IInvestigationController;
class IPlayerController;
class ITutorialTaskFactory;
class IUIController;
class IWindowController;
class TutorialRequirementChecker;
class UIWindow;

class TutorialController final : public Controller, public ITutorialController, public IUpdatable {
public:
    // Holds references, so it cannot be made empty and filled in later; `_game` is an optional for
    // that reason.
    struct Collaborators {
        IPlayerController& players;
        IInvestigationController& investigations;
        IWindowController& windows;
        IUIController& ui;
        IUpdateManager& updateManager;
        ITutorialTaskFactory& taskFactory;
        Ref<TutorialRequirementChecker> checker;
    };

    void Setup(Collaborators collaborators);

    bool isTutorialInProgress() const override { return _currentTutorial != nullptr; }
    void RunTutorial() override;
    void ShowTutorial(const TutorialData& data) override;
    bool CheckRequirements(const std::vector<TutorialStepRequirement>& requirements) const override;
    void TutorialDidComplete(const TutorialCompleteData& record) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Tutorial; }
    void DoManagedDispose() override;
    // Reached through `IUpdatable` once the controller has registered itself, and it withdraws
    // that registration on each call.
    void Update() override;

    void NeedToUpdateAvailable();
    void CancelUpdate();
    void UpdateAvailableTutorials();
    bool IsAvailable(const TutorialData& tutorial) const;
    void InternalRunTutorial();
    void OnTutorialComplete(const TaskResult& result);

    void OnPlayerChanged(IBindableModel& player, const PropertyChangedEventArgs& change);
    void OnMissionChanged(IBindableModel& mission, const PropertyChangedEventArgs& change);
    void OnNewInvestigation();
    void Observe(Ref<IInvestigation> investigation);
    void OnOpenedWindowsChanged();
    void Watch(const std::vector<Ref<UIWindow>>& windows);

    // Empty until `Setup`.
    std::optional<Collaborators> _game;
    /// Empty until `RunTutorial`.
    std::vector<TutorialData> _tutorials;
    // Copies of table entries in table order, rebuilt on each pass. The front one is taken out
    // when it starts.
    std::deque<TutorialData> _availableTutorials;
    /// These are not offered again until the game is started anew.
    std::set<std::string> _failedTutorials;
    // Null while no tutorial runs. Results are matched against it by identity.
    Ref<ITask> _currentTutorial;
    // Set and cleared together with `_currentTutorial`, and keeps the running tutorial out of the
    // list.
    std::string _currentTutorialId;

    // Held so that the handlers can be taken off the same object they were put on.
    Ref<IInvestigation> _investigation;
    // The windows that carry our shown callback, held until the next change of the opened windows.
    std::vector<Ref<UIWindow>> _watchedWindows;
    // True from `RunTutorial` until disposal.
    bool _running = false;
    // True while registered with the update manager, which keeps it to one registration at a time.
    bool _waitForUpdate = false;
};

}  // namespace calverin
