/*
 * Picks the next tutorial from a fixed table whenever something that a requirement may depend on
 * has changed. The event handlers do not choose by themselves: they ask for one update, and
 * `Update` then filters the table into a list and starts its first entry if nothing is running.
 * When a tutorial ends, `OnTutorialComplete` frees the place and takes the next entry from that
 * list. `Setup` has to come before everything else, and `RunTutorial` attaches the handlers that
 * `DoManagedDispose` takes off.
 */
#include "tutorial/tutorial_controller_impl.h"

#include <algorithm>

#include "core/log.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "story/investigation/investigation_controller.h"
#include "tutorial/model/tutorial_data_provider.h"
#include "tutorial/steps/requirement_checker.h"
#include "tutorial/tutorial_task_factory.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {

// The public methods that may be called without `RunTutorial` read `_game` through `value()`,
// which throws if this has not run. The handlers use `->`, because they are attached only after
// `RunTutorial` has checked the setup.
void TutorialController::Setup(Collaborators collaborators) {
    _game.emplace(std::move(collaborators));
    SetupComplete();
}

void TutorialController::RunTutorial() {
    CheckIsSetupCompleted();
    if (std::exchange(_running, true)) {
        throw InvalidOperationException("Repeated tutorial run.");
    }
    Trace("Run");
    _tutorials = CreateTutorialTable();

    AddPropertyChangedHandler(_game->players.current(), Bind<&TutorialController::OnPlayerChanged>(this));
    _game->windows.OpenedWindowsChanged.Add(Bind<&TutorialController::OnOpenedWindowsChanged>(this));
    _game->investigations.NewInvestigation.Add(Bind<&TutorialController::OnNewInvestigation>(this));
    _game->ui.ScreenChanged.Add(Bind<&TutorialController::NeedToUpdateAvailable>(this));
    _game->ui.PreloaderStateChanged.Add(Bind<&TutorialController::NeedToUpdateAvailable>(this));
    // The events report later changes only, so the investigation and the windows that are there
    // already are taken up by hand. This call also asks for an update, so the table is filtered
    // once more after the immediate pass below.
    OnNewInvestigation();
    Watch(_game->windows.openedWindows());

    UpdateAvailableTutorials();
    InternalRunTutorial();
}

void TutorialController::ShowTutorial(const TutorialData& data) {
    if (_currentTutorial) {
        throw InvalidOperationException(Concat("There is current tutorial: ", _currentTutorial));
    }
    const Ref<ITask> task = _game.value().taskFactory.CreateTutorialTask(data);
    // The task and its id are stored before the event and before `Execute`, so listeners see a
    // tutorial in progress, and a task that ends inside `Execute` is recognised by
    // `OnTutorialComplete`. The local `task` keeps it alive when that callback clears the member.
    _currentTutorial = task;
    _currentTutorialId = data.tutorialId;
    TutorialStateChanged.Raise();
    task->Execute(Bind<&TutorialController::OnTutorialComplete>(this));
}

bool TutorialController::CheckRequirements(const std::vector<TutorialStepRequirement>& requirements) const {
    return _game.value().checker->AllHold(requirements);
}

void TutorialController::TutorialDidComplete(const TutorialCompleteData& record) {
    _game.value().players.current()->CompleteTutorial(record);
}

void TutorialController::DoManagedDispose() {
    // The flag tells whether `RunTutorial` attached anything; without it `_game` may still be
    // empty. Once it is false and the list is cleared, a tutorial that ends later starts no other.
    if (std::exchange(_running, false)) {
        CancelUpdate();
        _game->windows.OpenedWindowsChanged.Remove(Bind<&TutorialController::OnOpenedWindowsChanged>(this));
        _game->investigations.NewInvestigation.Remove(Bind<&TutorialController::OnNewInvestigation>(this));
        _game->ui.ScreenChanged.Remove(Bind<&TutorialController::NeedToUpdateAvailable>(this));
        _game->ui.PreloaderStateChanged.Remove(Bind<&TutorialController::NeedToUpdateAvailable>(this));
    }
    Observe(nullptr);
    Watch({});
    _availableTutorials.clear();
    _failedTutorials.clear();
    Controller::DoManagedDispose();
}

// Choosing

void TutorialController::NeedToUpdateAvailable() {
    // Gathers many changes into one pass. If a window opens, the level rises and the screen
    // changes before the next update, the first call registers and the other two find the flag set
    // and do nothing.
    if (!std::exchange(_waitForUpdate, true)) {
        _game->updateManager.RegisterForUpdate(Self(this));
    }
}

void TutorialController::CancelUpdate() {
    if (std::exchange(_waitForUpdate, false)) {
        _game->updateManager.CancelUpdate(Self(this));
    }
}

void TutorialController::Update() {
    // Comes first, so that a change raised while the list is built or a tutorial is started
    // registers a new update. Cancelling at the end would wipe out that request.
    CancelUpdate();
    UpdateAvailableTutorials();
    InternalRunTutorial();
}

void TutorialController::UpdateAvailableTutorials() {
    _availableTutorials.clear();
    // `copy_if` keeps the order of the table, which is what makes the front of the list the
    // earliest tutorial.
    std::copy_if(_tutorials.begin(), _tutorials.end(), std::back_inserter(_availableTutorials),
                 [this](const TutorialData& tutorial) { return IsAvailable(tutorial); });
    if (_availableTutorials.empty()) {
        Trace("There is no available tutorials");
    } else {
        Trace("Available tutorials: ", Join(_availableTutorials, ", "));
    }
}

bool TutorialController::IsAvailable(const TutorialData& tutorial) const {
    const std::string& id = tutorial.tutorialId;
    const std::vector<TutorialCompleteData>& records = _game->players.current()->completedTutorials();
    const bool isCompleted = std::any_of(records.begin(), records.end(),
                                         [&](const TutorialCompleteData& record) { return record.tutorialId == id; });
    // The running tutorial must be left out because the list is also rebuilt while it runs. It
    // would otherwise wait in the list and start again as soon as it ended. The requirements are
    // tested last, only for tutorials that pass the simple checks.
    return !isCompleted && id != _currentTutorialId && !_failedTutorials.contains(id) &&
           _game->checker->AllHold(tutorial.requirements);
}

void TutorialController::InternalRunTutorial() {
    if (_currentTutorial || _availableTutorials.empty()) {
        return;
    }
    // Moved out and popped before it is shown: the tutorial may end within `ShowTutorial`, and the
    // list may then be rebuilt or taken from again, which would leave a reference into it
    // dangling.
    const TutorialData next = std::move(_availableTutorials.front());
    _availableTutorials.pop_front();
    ShowTutorial(next);
}

void TutorialController::OnTutorialComplete(const TaskResult& result) {
    // A result from any other task is logged and dropped, and the current tutorial keeps its
    // place.
    if (result.task() != _currentTutorial) {
        ULog::Error(
            Concat("OnTutorialComplete not for current tutorial. Res: ", result, ", current: ", _currentTutorial));
        return;
    }
    // Cleared before the event, so listeners see that nothing is in progress. If one of them shows
    // a tutorial of its own, the last call here finds the place taken and returns.
    _currentTutorial = nullptr;
    const std::string id = std::exchange(_currentTutorialId, {});
    TutorialStateChanged.Raise();
    if (result.error()) {
        ULog::Error(Concat("Tutorial <", id, "> failed: ", result.error()));
        // Recorded before the list is rebuilt. The requirements of the failed tutorial probably
        // still hold, so without this it would be started again at once, and again after each
        // failure. With two available, a failure of the first leads to the second.
        _failedTutorials.insert(id);
        if (_running) {
            UpdateAvailableTutorials();
        }
    }
    InternalRunTutorial();
}

// Watching

void TutorialController::OnPlayerChanged(IBindableModel& /*player*/, const PropertyChangedEventArgs& change) {
    if (change.Has("level")) {
        NeedToUpdateAvailable();
    }
}

void TutorialController::OnMissionChanged(IBindableModel& /*mission*/, const PropertyChangedEventArgs& change) {
    if (change.Has("isCompleted", "currentAction")) {
        NeedToUpdateAvailable();
    }
}

void TutorialController::OnNewInvestigation() {
    Observe(_game->investigations.investigation());
    NeedToUpdateAvailable();
}

// Detaches from the held investigation before replacing it, since its missions are reached through
// it. Passing the same one again ends with one handler on each, and passing null only detaches.
void TutorialController::Observe(Ref<IInvestigation> investigation) {
    if (_investigation) {
        _investigation->StateChanged.Remove(Bind<&TutorialController::NeedToUpdateAvailable>(this));
        for (const Ref<IMission>& mission : _investigation->missions()) {
            mission->propertyChanged().Remove(Bind<&TutorialController::OnMissionChanged>(this));
        }
    }
    _investigation = std::move(investigation);
    if (_investigation) {
        _investigation->StateChanged.Add(Bind<&TutorialController::NeedToUpdateAvailable>(this));
        for (const Ref<IMission>& mission : _investigation->missions()) {
            mission->propertyChanged().Add(Bind<&TutorialController::OnMissionChanged>(this));
        }
    }
}

void TutorialController::OnOpenedWindowsChanged() {
    Watch(_game->windows.openedWindows());
    NeedToUpdateAvailable();
}

// A window counts for a requirement only when it has finished opening.
void TutorialController::Watch(const std::vector<Ref<UIWindow>>& windows) {
    // Old callbacks come off before new ones go on. A window that is in both lists therefore keeps
    // exactly one, while the reverse order would strip it of the one just added.
    for (const Ref<UIWindow>& window : std::exchange(_watchedWindows, windows)) {
        window->RemoveShownCallback(Bind<&TutorialController::NeedToUpdateAvailable>(this));
    }
    for (const Ref<UIWindow>& window : _watchedWindows) {
        window->AddShownCallback(Bind<&TutorialController::NeedToUpdateAvailable>(this));
    }
}

}  // namespace calverin
