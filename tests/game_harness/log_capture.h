// Collects what the game logs while it exists.
#pragma once

#include <string>
#include <vector>

#include "core/log.h"
#include "support/log/log_section.h"

namespace calverin {

/// Puts the previous logger and the enabled sections back when it goes.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<std::string> traces;
    /// Debug and info lines.
    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    /// Error and fatal lines.
    std::vector<std::string> errors;

private:
    Ref<ILogger> _previousLogger;
    LogSection _previousSections;
};

}  // namespace calverin
