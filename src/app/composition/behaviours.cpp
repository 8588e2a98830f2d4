#include "app/composition/behaviours.h"

#include "app/engine/engine_bindings.h"
#include "presentation/view_bindings.h"

namespace calverin {

void RegisterGameBehaviours(platform::BehaviourRegistry& registry) {
    RegisterEngineBehaviours(registry);
    RegisterViewBehaviours(registry);
}

}  // namespace calverin
