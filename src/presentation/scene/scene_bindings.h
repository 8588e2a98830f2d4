// The behaviours that a location's scene is made of, but for its camera and its characters.
#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace calverin {

void RegisterSceneBehaviours(platform::BehaviourRegistry& registry);

}  // namespace calverin
