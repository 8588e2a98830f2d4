#include "presentation/view_bindings.h"

#include "platform/scene/behaviour_registry.h"
#include "presentation/animation/animation_factory.h"
#include "presentation/animation/entity_animation.h"
#include "presentation/animation/play_animation_by_event.h"
#include "presentation/animation/tween/tween_manager.h"
#include "presentation/views/iso/iso_view.h"

namespace calverin {

void BindAnimations(IDependencyContrainer& container) {
    container.BindSingleton<ITweenManager, TweenManager>()
        .BindSingleton<IAnimationFactory, AnimationFactory>()
        .BindSingleton<IAnimationModelFactory, AnimationModelFactory>();
}

void RegisterViewBehaviours(BehaviourRegistry& registry) {
    registry.Add<View>("View");
    registry.Add<IsoView>("IsoView");
    registry.Add<IsoViewDialogPoint>("IsoViewDialogPoint");
    registry.Add<PlayAnimationByEvent>("PlayAnimationByEvent");
}

}  // namespace calverin
