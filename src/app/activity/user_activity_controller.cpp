/*
 * Reduces several sources to one state: Active when at least one is busy, Idle otherwise. A
 * source's report only raises a flag, and the next Update asks the sources again, so several
 * reports within a frame cost one evaluation. Handlers hear of a new state first, then the waiting
 * actions run.
 */
#include "app/activity/user_activity_controller.h"

#include <algorithm>

namespace calverin {

void UserActivityController::Setup(std::vector<ActivitySource> sources, IUpdateManager& updateManager) {
    SetupComplete();
    _sources = std::move(sources);
    for (const ActivitySource& source : _sources) {
        source.subscribe(Bind<&UserActivityController::OnSourceChanged>(this));
    }
    _updateManager = &updateManager;
    _updateManager->RegisterForUpdate(Self(this));
}

void UserActivityController::AddActivityStateChangeHandler(ActivityStateChangeHandler handler) {
    _stateChanged.Add(Require(std::move(handler), "handler"));
}

void UserActivityController::RemoveActivityStateChangeHandler(const ActivityStateChangeHandler& handler) {
    _stateChanged.Remove(Require(handler, "handler"));
}

void UserActivityController::AfterNextEvaluation(Action action) {
    _afterEvaluation.push_back(Require(std::move(action), "action"));
    // Without this, an action given while no source reports a change would go on waiting.
    _needsEvaluation = true;
}

void UserActivityController::Update() {
    // Cleared before the sources are asked, so that a change reported by a handler or an action
    // below is kept for the next Update.
    if (!std::exchange(_needsEvaluation, false)) {
        return;
    }
    const bool isBusy =
        std::any_of(_sources.begin(), _sources.end(), [](const ActivitySource& source) { return source.isBusy(); });
    const UserActivityState state = isBusy ? UserActivityState::Active : UserActivityState::Idle;
    if (std::exchange(_currentState, state) != state) {
        Trace("State changed: ", state);
        _stateChanged.Invoke(state);
    }
    // Taken out of the member first, since an action may call AfterNextEvaluation; what it adds
    // waits for the next evaluation and does not grow the list under the loop.
    for (const Action& action : std::exchange(_afterEvaluation, {})) {
        action();
    }
}

void UserActivityController::DoManagedDispose() {
    if (IUpdateManager* updateManager = std::exchange(_updateManager, nullptr)) {
        updateManager->CancelUpdate(Self(this));
    }
    _sources.clear();
    _afterEvaluation.clear();
    _currentState = UserActivityState::None;
    _stateChanged.Clear();
}

}  // namespace calverin
