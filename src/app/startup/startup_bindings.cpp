#include "app/startup/startup_bindings.h"

#include "app/engine/entity_controller.h"
#include "app/engine/init_reference_provider.h"
#include "app/startup/application_controller_impl.h"
#include "app/startup/application_task_factory.h"
#include "support/performance/performance_controller.h"

namespace calverin {

void BindStartup(IDependencyContrainer& container) {
    container.BindSingleton<IApplicationController, ApplicationController>()
        .BindSingleton<ApplicationTaskFactory>()
        .BindSingleton<IEntityController, EntityController>()
        .BindSingleton<IPerformanceController, PerformanceController>();
}

void SetupEntityController(IDependencyContrainer& container) {
    container.Shared<IEntityController>().Setup(container.Shared<IObjectManager>());
}

void SetupPerformanceController(IDependencyContrainer& container) {
    container.Shared<PerformanceController>().Setup();
}

void SetupApplicationController(IDependencyContrainer& container, Ref<InitReferenceProvider> references,
                                Action setupControllers) {
    container.Shared<ApplicationController>().Setup(std::move(references), std::move(setupControllers));
}

}  // namespace calverin
