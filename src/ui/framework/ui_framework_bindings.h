// What the UI's root, windows, alerts and hints add to the container and to the behaviours that templates can name.
#pragma once

#include "base/object.h"

namespace platform {
class BehaviourRegistry;
}

namespace calverin {

class IDependencyContrainer;
class IMainPreloaderView;

/// The UI, window and hint controllers, the HUD's and the default error handler. Needs `BindCore` and
/// `BindEngineControllers`.
void BindUIFramework(IDependencyContrainer& container);

/// Shows the main preloader.
void SetupUIController(IDependencyContrainer& container, Ref<IMainPreloaderView> mainPreloaderView);
void SetupWindowController(IDependencyContrainer& container);
void SetupHintController(IDependencyContrainer& container);

void RegisterUIFrameworkBehaviours(platform::BehaviourRegistry& registry);

}  // namespace calverin
