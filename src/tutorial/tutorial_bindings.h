// What the tutorial adds to a container and to the registry of behaviours.
#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace calverin {

class IDependencyContrainer;

/// Needs only `IDependencyInjection`.
void BindTutorial(IDependencyContrainer& container);

/// These need everything bound, and come before the UI root is set up.
void SetupTutorialController(IDependencyContrainer& container);
void SetupTutorialPopupController(IDependencyContrainer& container);

void RegisterTutorialBehaviours(platform::BehaviourRegistry& registry);

}  // namespace calverin
