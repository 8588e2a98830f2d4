// The factory's life from level to level, and the pieces from which all its animations are put together.
#include "match3/view/animation/core/release_view_animation.h"
#include "match3/view/animation/factory/animation_factory_impl.h"
#include "match3/view/factories/set_sorting_layer_task.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/sound/sound_tasks.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "presentation/animation/animation_util.h"
#include "presentation/animation/tween/common_tweens.h"

namespace calverin {

// Takes what does not depend on a level. The field, the container, the random generator and the
// animation context come later through Setup, and methods that need them check for it.
GameplayAnimationFactory::GameplayAnimationFactory(IObjectManager& objectManager, ICommonTaskFactory& commonTaskFactory,
                                                   IGameplayViewFactory& gameplayViewFactory,
                                                   IDependencyInjection& dependencyInjection,
                                                   IAutoPoolablePool& autoPoolablePool)
    : BaseAnimationFactory(dependencyInjection, autoPoolablePool, UpdateType::Manual),
      _objectManager(objectManager),
      _commonTaskFactory(commonTaskFactory),
      _gameplayViewFactory(gameplayViewFactory) {}

// Binds the factory to a level. The generator and the context are kept as plain pointers, so both
// must live until TearDown.
void GameplayAnimationFactory::Setup(Ref<IFieldView> fieldView, View uiAnimationContainer,
                                     IRandomGenerator& viewRandomGenerator, AnimationContext& animationContext) {
    _fieldView = Require(std::move(fieldView), "fieldView");
    _uiAnimationContainer = Require(std::move(uiAnimationContainer), "uiAnimationContainer");
    _viewRandomGenerator = &viewRandomGenerator;
    _animationContext = &animationContext;
    // Comes last, so that a null view throws above before the setup counts as complete.
    SetupComplete(false);
}

void GameplayAnimationFactory::TearDown() {
    // Goes first, while the field, the container and the context are still set, so that whatever
    // reacts to the interruption still finds them.
    _looseEffects->Interrupt();
    // From here on CheckIsSetupCompleted refuses new requests, so the null pointers left below are
    // not reached through fieldView().
    _setupCompleted = false;
    _fieldView = nullptr;
    _uiAnimationContainer = nullptr;
    _viewRandomGenerator = nullptr;
    _animationContext = nullptr;
}

// Null is refused, so a caller with an optional animation must leave the wait out, as
// CreateLineComboDestroyEffect does.
Ref<IAnimation> GameplayAnimationFactory::CreateWaitForAnimation(Ref<IAnimation> animation) {
    return CreatePooled<WaitForMomentAnimation>(Require(std::move(animation), "animation"), "");
}

// A dispatcher that is itself a task is waited for through a pooled WaitForMomentAnimation, which
// gets the task as well as the event id. A dispatcher that is no task goes to the base factory.
Ref<IAnimation> GameplayAnimationFactory::CreateWaitForEvent(Ref<IAnimationEventDispatcher> eventDispatcher,
                                                             std::string eventId) {
    if (const auto animation = TryAs<ITask>(eventDispatcher)) {
        return CreatePooled<WaitForMomentAnimation>(animation, RequireNotEmpty(std::move(eventId), "eventId"));
    }
    return BaseAnimationFactory::CreateWaitForEvent(std::move(eventDispatcher), std::move(eventId));
}

Ref<GameplayCustomizableAnimation> GameplayAnimationFactory::CreateCustomizable() {
    return autoPoolablePool().Get<GameplayCustomizableAnimation>();
}

// The callback is required and runs when the tween completes; an empty one is refused, not
// ignored.
Ref<Tween> GameplayAnimationFactory::CreateDelay(float durationSeconds, const Action& onComplete) {
    return CreateEmptyManualAnimation(durationSeconds)->OnComplete(Require(onComplete, "onComplete"));
}

// The delay starts once the animation has ended. Without an animation it starts at once, so
// callers may pass null for nothing to wait for.
Ref<IAnimation> GameplayAnimationFactory::CreateDelay(Ref<IAnimation> animation, float durationSeconds) {
    const Ref<IAnimation> delay = CreateDelay(durationSeconds);
    return animation ? CreateAnimationWaitForAnimation(std::move(animation), delay) : delay;
}

// The time counts from the event, not from the moment the returned animation is started.
Ref<IAnimation> GameplayAnimationFactory::CreateDelay(Ref<IAnimationEventDispatcher> animatedView,
                                                      std::string_view eventId, float durationSeconds) {
    return CreateAnimationForEvent(std::move(animatedView), eventId, CreateDelay(durationSeconds));
}

Ref<IAnimation> GameplayAnimationFactory::CreateAnimationForEvent(Ref<IAnimationEventDispatcher> eventDispatcher,
                                                                  std::string_view eventId, Ref<IAnimation> animation) {
    // The event id is copied into a string, because the wait outlives this call and a string_view
    // could be left pointing at freed text.
    return InSequence({CreateWaitForEvent(std::move(eventDispatcher), std::string(eventId)),
                       Require(std::move(animation), "animation")});
}

// Plays waiter after animation has ended. Only a wait for the first goes into the sequence, so the
// caller has to play animation separately.
Ref<IAnimation> GameplayAnimationFactory::CreateAnimationWaitForAnimation(Ref<IAnimation> animation,
                                                                          Ref<IAnimation> waiter) {
    return InSequence({CreateWaitForAnimation(std::move(animation)), Require(std::move(waiter), "waiter")});
}

// The setup check for much of the class: methods that reach the field through here or PointOf need
// no check of their own, and after TearDown they fail here and not on a null field.
IFieldView& GameplayAnimationFactory::fieldView() const {
    CheckIsSetupCompleted();
    return *_fieldView;
}

Vec3 GameplayAnimationFactory::PointOf(Position cell) const {
    return fieldView().FieldPointToView(cell);
}

GameplayAnimationFactory::Effect GameplayAnimationFactory::CreateGameplayEffect(AnimationId animationId,
                                                                                Position position,
                                                                                std::string_view layer,
                                                                                std::optional<int> sortingOrder) {
    // The name of the enum value serves as both the template name and the animation name, so
    // renaming a value also changes which asset is looked up.
    const std::string name = EnumName(animationId);
    return CreateGameplayEffect(name, animationId, name, PointOf(position), layer, sortingOrder);
}

// For effects whose template, animation and id have different names: the RadialExplosion template,
// for example, serves both DetonationEffect and SlotEffect. The point is in the coordinates of the
// view, not a cell.
GameplayAnimationFactory::Effect GameplayAnimationFactory::CreateGameplayEffect(
    std::string_view templateName, AnimationId animationId, std::string_view animationName, const Vec3& point,
    std::string_view layer, std::optional<int> sortingOrder, std::optional<Vec3> rotation) {
    // Fetched first, so that a missing setup throws before an animation is taken from the pool.
    const View parent = fieldView().animationContainer();
    return CreateCustomizable()
        ->SetTarget(Asset::GameplayAnimation(std::string(templateName), true), parent, point, {}, rotation)
        ->SetAnimation(animationName, animationId)
        ->SetTargetSortingGroup(layer, sortingOrder);
}

// The caller chooses the parent and the asset, so this overload does not touch the field and makes
// no setup check.
GameplayAnimationFactory::Effect GameplayAnimationFactory::CreateEffect(View parentLayer, const Asset& effectAsset,
                                                                        const Vec3& point, AnimationId animationId,
                                                                        int variation, std::string_view layer,
                                                                        std::optional<int> sortingOrder) {
    return CreateCustomizable()
        ->SetTarget(effectAsset, std::move(parentLayer), point)
        ->SetAnimation(animationId, variation)
        ->SetTargetSortingGroup(layer, sortingOrder);
}

Ref<IAnimation> GameplayAnimationFactory::CreatePlaySoundEffect(SoundEffect soundEffect) {
    return CreatePooled<GameplayStartSoundEffectTask>(soundEffect);
}

Ref<IAnimation> GameplayAnimationFactory::CreateSetSortingLayer(View target, SortingLayer sortingLayer) {
    return CreatePooled<SetSortingLayerTask>(std::move(target), std::move(sortingLayer));
}

// The view is given back when this step plays, not now, so place it after the last step that still
// uses the view.
Ref<IAnimation> GameplayAnimationFactory::CreateReleaseView(View view) {
    return Make<ReleaseViewAnimation>(_gameplayViewFactory, Require(std::move(view), "view"));
}

// Appends the steps in order. Null steps are passed on to Append as they are, and
// CreateLineComboDestroyEffect relies on that for its optional waits.
Ref<ICompositeAnimation> GameplayAnimationFactory::InSequence(std::initializer_list<Ref<ITask>> steps) {
    const Ref<ICompositeAnimation> sequence = CreateSequenceAnimation();
    for (const Ref<ITask>& step : steps) {
        sequence->Append(step);
    }
    return sequence;
}

// Looks for a skeleton first and for a renderer only if there is none. The result is never left
// out: where nothing can be faded it logs a warning and returns an empty tween, so callers can
// join it without a test.
Ref<Tween> GameplayAnimationFactory::CreateFade(SceneObject& element, float endValue, float durationSeconds) const {
    if (const auto skeleton = element.GetComponent<SkeletonAnimation>()) {
        // An invalid skeleton does not fall through to the renderer; it ends in the empty tween
        // below.
        if (skeleton->isValid()) {
            return ToAlpha(skeleton->skeleton(), endValue, durationSeconds);
        }
        LogWarn(Concat("Skeleton for animation ", skeleton, " not found."));
    } else if (const Ref<Renderer> renderer = element.GetComponent<Renderer>()) {
        // The tween reads the alpha through the getter, so it starts from the current value. The
        // setter clamps, since an easing may overshoot: 1.05 is written as 1.
        Renderer* faded = renderer.get();
        return TweenTo<float>(
                   Bind(faded, [faded] { return faded->material().color().a; }),
                   Bind(faded, [faded](float alpha) { AnimationUtil::SetMaterialAlpha(*faded, Clamp01(alpha)); }),
                   endValue, durationSeconds)
            ->SetTarget(renderer);
    } else {
        LogWarn(Concat("Not possible fade element without renderer or material. Element: ", element));
    }
    // A zero delay keeps the timing of a surrounding sequence unchanged.
    return TweenDelay(0);
}

// The immediate counterpart of CreateFade, with the same search order. The value is passed on
// without clamping, so give it between 0 and 1.
void GameplayAnimationFactory::SetAlpha(SceneObject& element, float value) const {
    if (const auto skeleton = element.GetComponent<SkeletonAnimation>()) {
        if (!AnimationUtil::SetSkeletonAlpha(*skeleton, value)) {
            LogWarn(Concat("Skeleton for animation ", skeleton, " not found."));
        }
    } else if (const Ref<Renderer> renderer = element.GetComponent<Renderer>()) {
        AnimationUtil::SetMaterialAlpha(*renderer, value);
    } else {
        LogWarn(Concat("Failed to change element alpha without renderer or material. Element: ", element));
    }
}

}  // namespace calverin
