// What diagnostics adds to the container.
#pragma once

#include <string>

#include "base/delegate.h"

namespace calverin {

class IDependencyContrainer;

/// `IDiagnosticController`. Needs nothing.
void BindDiagnostics(IDependencyContrainer& container);

/// `applicationState` gives the name of the application controller's state. The other controllers are asked only
/// later, and only once they are set up.
void SetupDiagnosticController(IDependencyContrainer& container, Delegate<std::string()> applicationState);

}  // namespace calverin
