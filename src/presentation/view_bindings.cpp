/*
 * Connects the presentation layer to the rest of the program in two ways. Animation services go
 * into the dependency container, by interface, and their controller is completed in a separate
 * call once the interface's animation factory is available. View components go into the behaviour
 * registry, each under a text name. The two sides share no state here, so the registry can be
 * filled independently of the container.
 */
#include "presentation/view_bindings.h"

#include "platform/scene/behaviour_registry.h"
#include "presentation/animation/animation_factory.h"
#include "presentation/animation/entity_animation.h"
#include "presentation/animation/play_animation_by_event.h"
#include "presentation/animation/tasks/animation_controller_impl.h"
#include "presentation/animation/tween/easing_component.h"
#include "presentation/animation/tween/tween_manager.h"
#include "presentation/scene/elements/casket_tail.h"
#include "presentation/scene/elements/couplings.h"
#include "presentation/scene/elements/element_views.h"
#include "presentation/skeletal/followers/bone_animated.h"
#include "presentation/skeletal/skeletal_animator.h"
#include "presentation/skeletal/skeletal_iso_view.h"
#include "presentation/skeletal/world_skeleton_provider.h"
#include "presentation/views/animated/animated_view.h"
#include "presentation/views/animated/engine_animated_view.h"
#include "presentation/views/animated/ghost_animated_view.h"
#include "presentation/views/input_view.h"
#include "presentation/views/iso/iso_view.h"
#include "presentation/views/layout/layout_behaviours.h"
#include "presentation/views/small_components.h"

namespace calverin {

// Each interface gets one shared implementation. SetupAnimationController depends on this: the
// controller it sets up must be the same instance that others resolve later.
void BindAnimations(IDependencyContrainer& container) {
    container.BindSingleton<ITweenManager, TweenManager>()
        .BindSingleton<IAnimationFactory, AnimationFactory>()
        .BindSingleton<IAnimationModelFactory, AnimationModelFactory>()
        .BindSingleton<IAnimationTaskFactory, AnimationTaskFactory>()
        .BindSingleton<IAnimationController, AnimationController>();
}

void SetupAnimationController(IDependencyContrainer& container) {
    // Setup is reached through the concrete class, hence the cast from the bound interface. It
    // must run after BindAnimations and after IUIAnimationFactory has been bound, which does not
    // happen in this file. Binding another implementation of IAnimationController would break the
    // cast.
    As<AnimationController>(container.Resolve<IAnimationController>())->Setup(container.Shared<IUIAnimationFactory>());
}

// Pairs each component type with the name it is registered under. The names are plain strings that
// the compiler does not compare with the types, so renaming a class leaves its old name in force
// until the string is changed as well. Each name here equals its class name and occurs once; a new
// component needs its own line and the header that defines it.
void RegisterViewBehaviours(BehaviourRegistry& registry) {
    registry.Add<View>("View");
    registry.Add<InputView>("InputView");
    registry.Add<IsoView>("IsoView");
    registry.Add<IsoViewDialogPoint>("IsoViewDialogPoint");
    registry.Add<PlayAnimationByEvent>("PlayAnimationByEvent");

    // The animated views, with the animator and the support components for iso objects and views.
    registry.Add<AnimatedView>("AnimatedView");
    registry.Add<GameplayAnimatedView>("GameplayAnimatedView");
    registry.Add<GhostAnimatedView>("GhostAnimatedView");
    registry.Add<EngineAnimator>("EngineAnimator");
    registry.Add<EngineAnimatedView>("EngineAnimatedView");
    registry.Add<IsoObjectAnimationSupport>("IsoObjectAnimationSupport");
    registry.Add<IsoViewAnimationSupport>("IsoViewAnimationSupport");

    registry.Add<ManualUpdateAnimation>("ManualUpdateAnimation");
    // World and UI versions are separate types with separate names. The UI mark is a suffix here
    // but a prefix on the bone followers, as in "UISkeletalBoneFollower", so a name cannot be
    // derived from its world counterpart by one rule.
    registry.Add<SkeletalSkeletonProvider>("SkeletalSkeletonProvider");
    registry.Add<SkeletalSkeletonProviderUI>("SkeletalSkeletonProviderUI");
    registry.Add<SkeletalAnimator>("SkeletalAnimator");
    registry.Add<SkeletalAnimatedIsoView>("SkeletalAnimatedIsoView");
    registry.Add<SkeletalBoneFollower>("SkeletalBoneFollower");
    registry.Add<UISkeletalBoneFollower>("UISkeletalBoneFollower");
    registry.Add<SkeletalBoneFollowerRegulator>("SkeletalBoneFollowerRegulator");
    registry.Add<UISkeletalBoneFollowerRegulator>("UISkeletalBoneFollowerRegulator");
    registry.Add<SkeletalBoneAnimated>("SkeletalBoneAnimated");

    // Scene elements, together with the couplings that tie an animation to an event or a sound
    // effect.
    registry.Add<SpriteGameElementView>("SpriteGameElementView");
    registry.Add<CommonGameElementView>("CommonGameElementView");
    registry.Add<AnimatedGameElementView>("AnimatedGameElementView");
    registry.Add<AnimationToEventCoupling>("AnimationToEventCoupling");
    registry.Add<AnimationToSoundEffectCoupling>("AnimationToSoundEffectCoupling");
    registry.Add<CasketTail>("CasketTail");

    // Small helpers for easing, layout and display that belong to no single kind of view.
    registry.Add<EasingComponent>("EasingComponent");
    registry.Add<RelativeLayout>("RelativeLayout");
    registry.Add<RelativeWidthFitter>("RelativeWidthFitter");
    registry.Add<SubjectEnabledSwitcher>("SubjectEnabledSwitcher");
    registry.Add<IsoSpriteComponent>("IsoSpriteComponent");
    registry.Add<FpsMeterComponent>("FpsMeterComponent");
}

}  // namespace calverin
