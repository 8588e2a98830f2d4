// Reads the values that describe the game's state in a report from the controllers that own them.
#pragma once

#include <optional>
#include <string>

#include "base/delegate.h"
#include "support/diagnostics/update_metadata.h"

namespace calverin {

class IDependencyContrainer;

class GameMetadata {
public:
    GameMetadata(IDependencyContrainer& container, Delegate<std::string()> applicationState)
        : _container(container), _applicationState(std::move(applicationState)) {}

    /// None while the value's source is absent.
    std::optional<std::string> operator()(DiagnosticCustomMetadata key) const;

private:
    IDependencyContrainer& _container;
    Delegate<std::string()> _applicationState;
};

}  // namespace calverin
