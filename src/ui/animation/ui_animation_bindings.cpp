#include "ui/animation/ui_animation_bindings.h"

#include "platform/scene/behaviour_registry.h"
#include "ui/animation/elements/ui_transform_component.h"

namespace calverin {

void RegisterUIAnimationBehaviours(BehaviourRegistry& registry) {
    registry.Add<UITransformComponent>("UITransformComponent");
}

}  // namespace calverin
