/*
 * Turns requests for moves, fades, waits and delays into animation tasks that are set up but not
 * yet executed. Most are taken from the pool and given their arguments through `Setup`;
 * `PlayAnimatedTask` is made with `Create` instead. The creators based on a tween build it first
 * and then pass through `CreateTweenAnimation`, which gives it the factory's clock unless another
 * is named. `AnimationFactory` adds a move and a fade whose start values come from the caller.
 */
#include "presentation/animation/animation_factory.h"

#include "core/feature/auxiliary_tasks.h"
#include "presentation/animation/basic_animations.h"
#include "presentation/animation/play_animated_task.h"
#include "presentation/animation/tween/common_tweens.h"

namespace calverin {
namespace {

// Zero passes. The name given is the caller's own parameter, so the exception points at the
// argument that was wrong.
void CheckMoveSeconds(float seconds, std::string_view paramName) {
    if (seconds < 0) {
        throw ArgumentOutOfRangeException(paramName, Concat(paramName, " must not be less then zero."));
    }
}

void CheckFadeAlpha(float alpha, std::string_view paramName) {
    if (alpha < 0 || alpha > 1) {
        throw ArgumentOutOfRangeException(paramName,
                                          Concat(paramName, " must not be less than zero or greater than one."));
    }
}

}  // namespace

// Written once for all factories: the virtual `CreateTweenAnimation` lets the implementing factory
// choose the clock. The arguments are checked before the tween is built. The result is not
// interruptible, as that is the default there.
Ref<IAnimation> IBaseAnimationFactory::MoveTo(const Ref<IPositionObject>& animatedObject, const Vec3& toPosition,
                                              float durationSeconds) {
    Require(animatedObject, "animatedObject");
    CheckMoveSeconds(durationSeconds, "durationSeconds");
    return CreateTweenAnimation(DoMove(animatedObject, toPosition, durationSeconds));
}

Ref<IAnimation> IBaseAnimationFactory::MoveBy(const Ref<IPositionObject>& animatedObject, const Vec3& deltaPosition,
                                              float durationSeconds) {
    // The target is fixed by this read. With x at 2 and a delta of 3 it is 5, even if something
    // else has moved the object to 4 before the animation runs. `MoveTo` checks the duration.
    const Vec3 position = Require(animatedObject, "animatedObject")->position();
    return MoveTo(animatedObject, position + deltaPosition, durationSeconds);
}

BaseAnimationFactory::BaseAnimationFactory(IDependencyInjection& dependencyInjection,
                                           IAutoPoolablePool& autoPoolablePool, UpdateType defaultTweenUpdateType)
    : FactoryByDependencyInjection(dependencyInjection),
      _autoPoolablePool(autoPoolablePool),
      _defaultTweenUpdateType(defaultTweenUpdateType) {}

Ref<IAnimation> BaseAnimationFactory::CreateWaitForAnimation(Ref<IAnimation> animation) {
    // `Require` runs before `CreatePooled` is entered, so a null animation takes nothing from the
    // pool.
    return CreatePooled<WaitForCompleteAnimation>(Require(std::move(animation), "animation"));
}

Ref<IAnimation> BaseAnimationFactory::CreateWaitForEvent(Ref<IAnimationEventDispatcher> eventDispatcher,
                                                         std::string eventId) {
    // A statement of its own, because the order in which the arguments below are evaluated is not
    // fixed. A null dispatcher is thus reported ahead of an empty id.
    Require(eventDispatcher, "eventDispatcher");
    return CreatePooled<WaitForEventAnimation>(std::move(eventDispatcher),
                                               RequireNotEmpty(std::move(eventId), "eventId"));
}

Ref<IAnimation> BaseAnimationFactory::CreateTweenAnimation(Ref<Tween> tween, const Action& setupAction,
                                                           bool canInterrupted) {
    return CreateTweenAnimation(std::move(tween), _defaultTweenUpdateType, setupAction, canInterrupted);
}

Ref<IAnimation> BaseAnimationFactory::CreateTweenAnimation(Ref<Tween> tween, UpdateType updateType,
                                                           const Action& setupAction, bool canInterrupted) {
    Ref<IAnimation> animation =
        CreatePooled<TweenAnimation>(Require(std::move(tween), "tween"), updateType, setupAction);
    // Written for false as well as true, so the flag depends on this call alone and not on an
    // earlier use of the pooled task.
    animation->setCanInterrupted(canInterrupted);
    return animation;
}

Ref<IAnimation> BaseAnimationFactory::CreateDelay(float durationSeconds) {
    // A delay can be interrupted, whereas the moves, zooms and fades here keep the default of
    // false.
    return CreateTweenAnimation(TweenDelay(durationSeconds), nullptr, true);
}

Ref<IAnimation> BaseAnimationFactory::CreateWaitForCall(Action& callback) {
    Ref<ManualCompleteTask> task = _autoPoolablePool.Get<ManualCompleteTask>();
    // Overwrites whatever the caller had in `callback`. The task gets no `Setup`, as calling
    // `Complete` is all that it waits for.
    callback = Bind<&ManualCompleteTask::Complete>(task);
    return task;
}

Ref<IAnimation> BaseAnimationFactory::CreateCameraZoomAnimation(const Ref<IZoomObject>& camera, float endZoom,
                                                                float timeSeconds, bool useEasing) {
    // `InOutQuad` starts and ends slowly: after a quarter of the time it has covered an eighth of
    // the way, and after half the time, half.
    return CreateTweenAnimation(DoZoom(camera, endZoom, timeSeconds, useEasing ? Ease::InOutQuad : Ease::Unset));
}

Ref<IAnimation> BaseAnimationFactory::CreateIsoMove(const Ref<IIsoMovable>& view, const Vec3& endPosition,
                                                    float timeSeconds) {
    return CreateTweenAnimation(DoIsoMove(Require(view, "view"), endPosition, timeSeconds));
}

Ref<ICompositeAnimation> BaseAnimationFactory::CreateSequenceAnimation() {
    // No `Setup` here: the caller adds the children to be played.
    return _autoPoolablePool.Get<SequenceAnimation>();
}

Ref<ICompositeAnimation> BaseAnimationFactory::CreateParallelAnimation(const std::vector<Ref<IAnimation>>& animations) {
    // An empty list is fine. `Setup` then adds nothing but still counts as done, so it must not be
    // called again on the result.
    return CreatePooled<ParallelAnimation>(animations);
}

Ref<IAnimation> BaseAnimationFactory::CreatePlayAnimated(Ref<IAnimated> animated, std::string animationUid,
                                                         std::string nextLoopAnimationUid, float animationPosition,
                                                         bool playLoopOrSetPosition) {
    return Create<PlayAnimatedTask>(std::move(animated), std::move(animationUid), std::move(nextLoopAnimationUid),
                                    animationPosition, playLoopOrSetPosition);
}

Ref<IAnimation> BaseAnimationFactory::CreateSetActive(Ref<IDisplayBehaviour> behaviour, bool active) {
    // The task's `Setup` refuses a null behaviour.
    return CreatePooled<SetActiveAnimation>(std::move(behaviour), active);
}

Ref<IAnimation> BaseAnimationFactory::CreateSetViewActive(Ref<SceneObject> view, bool active) {
    return CreatePooled<SetViewActiveAnimation>(std::move(view), active);
}

Ref<Tween> BaseAnimationFactory::CreateEmptyManualAnimation(float durationSeconds) {
    // Replaces the tween's clock. Wrapping the result with `CreateTweenAnimation` would replace it
    // again, since the task sets its own update type on the tween it holds.
    return TweenDelay(durationSeconds)->SetUpdate(UpdateType::Manual);
}

Ref<IAnimation> AnimationFactory::CreateMove(const Ref<IPositionObject>& animatedObject, const Vec3& fromPosition,
                                             const Vec3& toPosition, float timeSeconds) {
    Require(animatedObject, "animatedObject");
    CheckMoveSeconds(timeSeconds, "timeSeconds");
    // The tween writes positions between the two given ones, so the object leaves from
    // `fromPosition` wherever it stood before.
    return CreateTweenAnimation(
        TweenBetween(fromPosition, toPosition, Bind<&IPositionObject::setPosition>(animatedObject), timeSeconds));
}

// Alphas of exactly 0 and 1 are allowed, and so is a time of zero. Everything is checked before
// the tween is built.
Ref<IAnimation> AnimationFactory::CreateFade(const Ref<IAlphaObject>& animatedObject, float fromAlpha, float toAlpha,
                                             float timeSeconds) {
    Require(animatedObject, "animatedObject");
    CheckFadeAlpha(fromAlpha, "fromAlpha");
    CheckFadeAlpha(toAlpha, "toAlpha");
    if (timeSeconds < 0) {
        throw ArgumentOutOfRangeException("timeSeconds", "timeSeconds must not be less than zero.");
    }
    return CreateTweenAnimation(DoAlpha(animatedObject, fromAlpha, toAlpha, timeSeconds));
}

}  // namespace calverin
