// What the story's windows and the location screen's HUD add to a container and to the templates' vocabulary.
#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace calverin {

class IDependencyContrainer;

/// The tasks of the notebook and the two captions, each made anew for every use.
void BindStoryWindows(IDependencyContrainer& container);

void RegisterStoryWindowBehaviours(platform::BehaviourRegistry& registry);

}  // namespace calverin
