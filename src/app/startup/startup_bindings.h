// What the application's shell adds to a container.
#pragma once

#include "base/delegate.h"

namespace calverin {

class IApplication;
class IDependencyContrainer;
class InitReferenceProvider;

/// The application, entity, performance and settings controllers. Needs the engine's managers.
void BindStartup(IDependencyContrainer& container);
/// Shows its alert through the windows, so needs `BindUIFramework`.
void BindConnectionErrorHandler(IDependencyContrainer& container);

/// Needs `ISettingsTaskFactory`, which the settings' windows bind.
void SetupSettingsController(IDependencyContrainer& container);

void SetupEntityController(IDependencyContrainer& container);
void SetupPerformanceController(IDependencyContrainer& container);
/// Fills the application model from the container, and initialises the tween manager.
Ref<IApplication> CreateApplication(IDependencyContrainer& container);
/// Needs everything bound. It calls `setupControllers` for all other controllers, and then builds start-up from them.
void SetupApplicationController(IDependencyContrainer& container, Ref<InitReferenceProvider> references,
                                Action setupControllers);

}  // namespace calverin
