#include "app/composition/behaviours.h"

namespace calverin {

void RegisterGameBehaviours([[maybe_unused]] platform::BehaviourRegistry& registry) {}

}  // namespace calverin
