/*
 * Binds the diagnostics controller and gathers its collaborators from the container. The window
 * and both error handlers are optional, while the update manager, application manager and
 * coroutine runner are requested unconditionally.
 */
#include "support/diagnostics/diagnostic_bindings.h"

#include "core/injection/container.h"
#include "support/diagnostics/diagnostic_controller_impl.h"

namespace calverin {

void BindDiagnostics(IDependencyContrainer& container) {
    container.BindSingleton<IDiagnosticController, DiagnosticController>();
}

void SetupDiagnosticController(IDependencyContrainer& container,
                               Delegate<std::optional<std::string>(DiagnosticCustomMetadata)> metadataValue,
                               Action logGameplayHistory) {
    // A missing binding is found by asking first and is passed on as null, which the controller
    // tests before it uses the pointer.
    const bool hasWindow = container.ContainsBindingFor<IBugReportingWindowHost>();
    // The controller keeps references and plain pointers to the shared objects, so these have to
    // outlive it; only the api is held by a Ref.
    container.Shared<DiagnosticController>().Setup({
        .updateManager = container.Shared<IUpdateManager>(),
        .api = Make<EngineUserReportApi>(container.Shared<IApplicationManager>(), container.Shared<ICoroutineRunner>()),
        .window = hasWindow ? &container.Shared<IBugReportingWindowHost>() : nullptr,
        .metadataValue = std::move(metadataValue),
        .logGameplayHistory = std::move(logGameplayHistory),
        .errors = container.ContainsBindingFor<IErrorHandler>() ? &container.Shared<IErrorHandler>() : nullptr,
        .faults = container.ContainsBindingFor<IConnectionErrorHandler>() ? &container.Shared<IConnectionErrorHandler>()
                                                                          : nullptr,
    });
}

}  // namespace calverin
