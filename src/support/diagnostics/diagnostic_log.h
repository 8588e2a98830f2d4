// The side of the diagnostics controller that the logger feeds.
#pragma once

#include <string_view>

#include "base/object.h"

namespace calverin {

/// Each operation refuses an empty text.
class IDiagnosticLog : public virtual Object {
public:
    /// Both add an event to the next bug report.
    virtual void LogError(std::string_view text) = 0;
    virtual void LogWarning(std::string_view text) = 0;

    /// Asks for an automatic report with this summary, unless one is pending.
    virtual void ErrorOccur(std::string_view text) = 0;
};

}  // namespace calverin
