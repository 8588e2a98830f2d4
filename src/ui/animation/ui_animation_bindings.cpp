/*
 * Makes the UI animations available in two independent steps, one for the container and one for
 * the behaviour registry. Each ends by handing on to its preloader counterpart.
 */
#include "ui/animation/ui_animation_bindings.h"

#include "core/feature/common_task_factory.h"
#include "platform/scene/behaviour_registry.h"
#include "presentation/audio/audio_controller.h"
#include "ui/animation/elements/ui_skeletal_animated.h"
#include "ui/animation/preloaders/preloader_bindings.h"
#include "ui/animation/ui_animation_factory_impl.h"
#include "ui/framework/components/ui_transform_component.h"

namespace calverin {

void BindUIAnimations(IDependencyContrainer& container) {
    // One factory serves the whole interface, so its users share its random generator.
    container.BindSingleton<IUIAnimationFactory, UIAnimationFactory>();
    BindPreloaders(container);
}

void RegisterUIAnimationBehaviours(BehaviourRegistry& registry) {
    // The strings must match the names in the templates, even if a class is renamed.
    registry.Add<UITransformComponent>("UITransformComponent");
    registry.Add<UISkeletalAnimated>("UISkeletalAnimated");
    registry.Add<UISkeletalAnimatedColor>("UISkeletalAnimatedColor");
    registry.Add<UISkeletalBoneAnimated>("UISkeletalBoneAnimated");
    registry.Add<UIAnimatedEmotion>("UIAnimatedEmotion");
    RegisterPreloaderBehaviours(registry);
}

}  // namespace calverin
