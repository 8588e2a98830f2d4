// The locks of the state context that do not fit the table: the tutorial's, and two that animations end.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/subscriptions.h"
#include "match3/rules/locks/lock_system.h"

namespace calverin {

/// While a tutorial step is in progress, the field is not shown and play does not begin.
class TutorialLockSystem final : public LockSystem<StateEntity> {
public:
    explicit TutorialLockSystem(const LevelScope& level);

private:
    void OnInitialize() override;
    void DoTearDown() override { _subscriptions.Clear(); }
    void SetLocked(StateEntity& element, const ecs::Component& component, bool value) override;
    void OnTutorialChanged();

    StateGroup _tutorials;
    GroupSubscriptions _subscriptions;
};

/// Lets an animation release the entities that it names while it plays on.
class AnimationEarlyUnlockSystem final : public ReactiveSystemBase<StateEntity> {
public:
    explicit AnimationEarlyUnlockSystem(const LevelScope& level);

private:
    bool Filter(const StateEntity& entity) const override;
    void DoExecute(const StateEntities& requests) override;

    AnimationContext& _animation;
};

/// Lifts the hold that a combo's animation puts on the fall, once no element is animated.
class AnimationFieldFallLockSystem final : public SystemBase {
public:
    explicit AnimationFieldFallLockSystem(const LevelScope& level);

    void Cleanup() override;

private:
    StateContext& _state;
    GameGroup _animatedElements;
};

}  // namespace calverin
