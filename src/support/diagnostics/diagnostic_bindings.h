// What diagnostics adds to the container.
#pragma once

#include <optional>
#include <string>

#include "base/delegate.h"
#include "support/diagnostics/update_metadata.h"

namespace calverin {

class IDependencyContrainer;

/// `IDiagnosticController`. Needs nothing.
void BindDiagnostics(IDependencyContrainer& container);

/// `metadataValue` reads the state that a report describes, and `logGameplayHistory` writes the running level's moves
/// to the log; both come from the subsystems above, which own that state.
void SetupDiagnosticController(IDependencyContrainer& container,
                               Delegate<std::optional<std::string>(DiagnosticCustomMetadata)> metadataValue,
                               Action logGameplayHistory);

}  // namespace calverin
