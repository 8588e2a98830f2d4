// Answers the player's taps on the objects of the current location.
#pragma once

#include <vector>

#include "core/feature/controller.h"
#include "presentation/scene/location/interactive_component.h"

namespace calverin {

class IEmbeddedScriptRunner;
class InteractiveLocation;

class IInteractiveObjectController : public virtual IController, public IInteractiveObjectContext {
public:
    /// What answers the taps of this chapter.
    virtual void SetEnvironment(Ref<IEmbeddedScriptRunner> runner, std::vector<Ref<InteractiveLocation>> locations) = 0;
    virtual void OnInteractiveObjectClick(std::string_view name) = 0;
    /// Takes up the objects of the current scene, and forgets the actions performed. Throws without a scene.
    virtual void UpdateInteractiveObjects() = 0;
    /// The switch for all objects at once.
    virtual void SetInteractive(bool value) = 0;
};

}  // namespace calverin
