/*
 * Registers start-up's controllers in a container, then completes and connects them in a second
 * phase. The Bind functions only record which class serves which interface, while the Setup
 * functions and CreateApplication take shared instances out and hand them their collaborators.
 * Whatever a setup asks for therefore has to be bound before it runs. No state is kept here:
 * everything lives in the container that the caller passes in.
 */
#include "app/startup/startup_bindings.h"

#include "app/engine/entity_controller.h"
#include "app/engine/init_reference_provider.h"
#include "app/model/application.h"
#include "app/settings/settings_controller_impl.h"
#include "app/startup/application_controller_impl.h"
#include "app/startup/application_task_factory.h"
#include "app/startup/connection_error_handler.h"
#include "presentation/animation/tween/tween_manager.h"
#include "support/performance/performance_controller.h"

namespace calverin {

void BindStartup(IDependencyContrainer& container) {
    container.BindSingleton<IApplicationController, ApplicationController>()
        .BindSingleton<ApplicationTaskFactory>()
        .BindSingleton<IEntityController, EntityController>()
        .BindSingleton<IPerformanceController, PerformanceController>()
        .BindSingleton<ISettingsController, SettingsController>();
}

void BindConnectionErrorHandler(IDependencyContrainer& container) {
    container.BindSingleton<IConnectionErrorHandler, ConnectionErrorHandler>();
}

// Asks for the controller by its class, not by ISettingsController, so BindStartup has to go on
// naming this class. The inner braces build a single argument by position, so the order must
// follow the type that Setup takes.
void SetupSettingsController(IDependencyContrainer& c) {
    c.Shared<SettingsController>().Setup({c.Shared<IOptionsController>(), c.Shared<IWindowController>(),
                                          c.Shared<IApplicationManager>(), c.Shared<ILocalSettingsManager>(),
                                          c.Shared<IRemoteSettingsManager>(), c.Shared<ISettingsTaskFactory>(),
                                          c.Shared<INotifyEnabledRecord>()});
}

void SetupEntityController(IDependencyContrainer& container) {
    container.Shared<IEntityController>().Setup(container.Shared<IObjectManager>());
}

void SetupPerformanceController(IDependencyContrainer& container) {
    container.Shared<PerformanceController>().Setup();
}

Ref<IApplication> CreateApplication(IDependencyContrainer& container) {
    const Managers managers{
        container.Shared<IResourceManager>(),   container.Shared<ISceneManager>(),
        container.Shared<IWebRequestManager>(), container.Shared<IDirectoryManager>(),
        container.Shared<IObjectManager>(),     container.Shared<IEngineTimeManager>(),
        container.Shared<ITweenManager>(),      container.Shared<IGameplayAnimationManager>(),
    };
    // Comes before the model is made, so Application receives a tween manager that is already
    // initialised. Each call to this function runs it again and makes another Application.
    managers.tween.Initialize();
    const ServiceEndPoints services{
        container.Shared<IAuthService>(),     container.Shared<IInfoService>(), container.Shared<IShopService>(),
        container.Shared<IPurchaseService>(), container.Shared<IGameService>(),
    };
    return Make<Application>(managers, services);
}

void SetupApplicationController(IDependencyContrainer& container, Ref<InitReferenceProvider> references,
                                Action setupControllers) {
    // Both arguments came by value and are moved on, so neither may be read after this line. The
    // action is only handed over here, not called.
    container.Shared<ApplicationController>().Setup(std::move(references), std::move(setupControllers));
}

}  // namespace calverin
