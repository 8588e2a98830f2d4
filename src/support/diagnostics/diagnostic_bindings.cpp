#include "support/diagnostics/diagnostic_bindings.h"

#include "core/injection/container.h"
#include "match3/level/gameplay_history.h"
#include "support/diagnostics/diagnostic_controller_impl.h"
#include "support/diagnostics/game_metadata.h"

namespace calverin {

void BindDiagnostics(IDependencyContrainer& container) {
    container.BindSingleton<IDiagnosticController, DiagnosticController>();
}

void SetupDiagnosticController(IDependencyContrainer& container, Delegate<std::string()> applicationState) {
    const bool hasWindow = container.ContainsBindingFor<IBugReportingWindowHost>();
    container.Shared<DiagnosticController>().Setup({
        .updateManager = container.Shared<IUpdateManager>(),
        .api = Make<EngineUserReportApi>(container.Shared<IApplicationManager>(), container.Shared<ICoroutineRunner>()),
        .window = hasWindow ? &container.Shared<IBugReportingWindowHost>() : nullptr,
        .metadataValue = GameMetadata(container, std::move(applicationState)),
        .logGameplayHistory = [&history = container.Shared<IGameplayHistoryController>()] { history.LogHistory(); },
    });
}

}  // namespace calverin
