/*
 * Tutorial progress switches one lock flag here, and two smaller steps let animations give up
 * their holds. The tutorial's flag is in turn a source for the locks on play and on showing the
 * field in the feature lock table.
 */
#include "match3/rules/locks/state_locks.h"

#include "match3/rules/base/state_matchers.h"

namespace calverin {

TutorialLockSystem::TutorialLockSystem(const LevelScope& level)
    : LockSystem(level.state, AnyOf(StateMatcher::GameState, StateMatcher::PlayingGameStateIntent,
                                    StateMatcher::PassiveBoostersGameStateIntent)),
      _tutorials(level.state.GetGroup(StateMatcher::Tutorial)) {}

void TutorialLockSystem::OnInitialize() {
    const auto onChanged = Bind<&TutorialLockSystem::OnTutorialChanged>(this);
    _subscriptions.Add(_tutorials, onChanged, onChanged);
    // The base starts out enabled, so this call also clears the flag on entities already in the
    // group.
    SetLockEnabled(false);
}

void TutorialLockSystem::SetLocked(StateEntity& element, const ecs::Component&, bool value) {
    SetLockFlag(element, StateMatcher::TutorialLock, value);
}

void TutorialLockSystem::OnTutorialChanged() {
    // Without a tutorial the pointer is null, which switches the lock off and lifts the flag from
    // the whole group.
    const StateEntity* tutorial = _tutorials.GetSingleEntity();
    SetLockEnabled(tutorial && tutorial->tutorial().isStepInProgress);
}

AnimationEarlyUnlockSystem::AnimationEarlyUnlockSystem(const LevelScope& level)
    : ReactiveSystemBase(level.state, ActionTypeMatcher(ActionType::EarlyUnlockAnimation,
                                                        AllOf(StateMatcher::Action).NoneOf(StateMatcher::Destroyed))),
      _animation(level.animation) {}

bool AnimationEarlyUnlockSystem::Filter(const StateEntity& entity) const {
    // Repeats the trigger's conditions, as a request may have changed since its event.
    return entity.hasAction() && entity.action().type == ActionType::EarlyUnlockAnimation && !entity.isDestroyed();
}

void AnimationEarlyUnlockSystem::DoExecute(const StateEntities& requests) {
    for (StateEntity& request : requests) {
        const int id = request.action().entityId;
        if (AnimationEntity* animation = _animation.GetEntityWithId(id)) {
            animation->setEarlyUnlock(true);
        } else {
            LogWarn(Concat("Animation entity with id: ", id, " not found."), "Execute");
        }
        // A request is spent even if its id matched no animation, so it is not tried and logged
        // again.
        request.setDestroyed(true);
    }
}

AnimationFieldFallLockSystem::AnimationFieldFallLockSystem(const LevelScope& level)
    : _state(level.state), _animatedElements(level.game.GetGroup(GameMatcher::AnimationLocked)) {}

void AnimationFieldFallLockSystem::Cleanup() {
    // This step lifts the hold but does not set it; one animated element is enough to leave it as
    // it is.
    if (_animatedElements.empty()) {
        _state.setAnimationFieldFallLock(false);
    }
}

}  // namespace calverin
