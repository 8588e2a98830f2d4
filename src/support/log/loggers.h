// The loggers that stand behind `ULog`: they stamp each line and write it to the engine's console.
#pragma once

#include <string>
#include <string_view>

#include "core/log.h"

namespace calverin {

class IDiagnosticLog;

class DebugLogger : public ILogger {
public:
    void Trace(std::string_view message) override;
    void Debug(std::string_view message) override;
    void Info(std::string_view message) override;
    void Warn(std::string_view message) override;
    void Error(std::string_view message) override;
    void Fatal(std::string_view message) override;

    /// "[2020-03-05 14:07:09.042, 1834] message", with the local time and the frame number.
    static std::string FormatLog(std::string_view message);

protected:
    /// Both get the plain message, before its line is written.
    virtual void WarningOccur(std::string_view /*message*/) {}
    virtual void ErrorOccur(std::string_view /*message*/, bool /*fatal*/) {}
};

/// The game's logger, which also hands warnings and errors to diagnostics and counts them in analytics.
class MainLogger final : public DebugLogger {
public:
    /// Does not keep `diagnostics` alive: an installed logger can outlast the application.
    explicit MainLogger(const Ref<IDiagnosticLog>& diagnostics);

private:
    void WarningOccur(std::string_view message) override;
    void ErrorOccur(std::string_view message, bool fatal) override;

    Weak<IDiagnosticLog> _diagnostics;
};

}  // namespace calverin
