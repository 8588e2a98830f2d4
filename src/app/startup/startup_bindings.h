// What the application's shell adds to a container.
#pragma once

#include "base/delegate.h"

namespace calverin {

class IDependencyContrainer;
class InitReferenceProvider;

/// The application, entity and performance controllers. Needs the engine's managers.
void BindStartup(IDependencyContrainer& container);

void SetupEntityController(IDependencyContrainer& container);
void SetupPerformanceController(IDependencyContrainer& container);
/// Needs everything bound. It calls `setupControllers` for all other controllers, and then builds start-up from them.
void SetupApplicationController(IDependencyContrainer& container, Ref<InitReferenceProvider> references,
                                Action setupControllers);

}  // namespace calverin
