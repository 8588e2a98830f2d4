#include "app/composition/behaviours.h"

#include "presentation/view_bindings.h"

namespace calverin {

void RegisterGameBehaviours(platform::BehaviourRegistry& registry) {
    RegisterViewBehaviours(registry);
}

}  // namespace calverin
