// Tells whether the game is occupied with something, or the player is free to look at the location. Touches play no
// part in it.
#pragma once

#include <vector>

#include "base/enum.h"
#include "core/feature/controller.h"
#include "core/updatable.h"

namespace calverin {

NAMED_ENUM(UserActivityState, None, Active, Idle);

using ActivityStateChangeHandler = Delegate<void(UserActivityState)>;

/// Something that occupies the game: the start-up, a level, a cut scene, a window, a tutorial, its popup, a preloader.
struct ActivitySource {
    Delegate<bool()> isBusy;
    /// Is given, once, what to call whenever `isBusy` may have changed.
    Delegate<void(Action)> subscribe;
};

class IUserActivityController : public virtual IController {
public:
    /// `Active` until a source reports a change. It follows the sources once a frame.
    virtual UserActivityState currentState() const = 0;

    virtual void Setup(std::vector<ActivitySource> sources, IUpdateManager& updateManager) = 0;

    virtual void AddActivityStateChangeHandler(ActivityStateChangeHandler handler) = 0;
    virtual void RemoveActivityStateChangeHandler(const ActivityStateChangeHandler& handler) = 0;
    /// Calls the action once, when the state has next caught up with the sources and the handlers have heard of it.
    virtual void AfterNextEvaluation(Action action) = 0;
};

class UserActivityController final : public Controller, public IUserActivityController, public IUpdatable {
public:
    UserActivityState currentState() const override { return _currentState; }

    void Setup(std::vector<ActivitySource> sources, IUpdateManager& updateManager) override;
    void AddActivityStateChangeHandler(ActivityStateChangeHandler handler) override;
    void RemoveActivityStateChangeHandler(const ActivityStateChangeHandler& handler) override;
    void AfterNextEvaluation(Action action) override;

    void Update() override;

private:
    LogSection defaultLogSection() const override { return LogSection::UserActivity; }

    void OnSourceChanged() { _needsEvaluation = true; }
    void DoManagedDispose() override;

    std::vector<ActivitySource> _sources;
    IUpdateManager* _updateManager = nullptr;
    CallbackList<UserActivityState> _stateChanged;
    std::vector<Action> _afterEvaluation;
    UserActivityState _currentState = UserActivityState::Active;
    bool _needsEvaluation = false;
};

}  // namespace calverin
