/*
 * Swaps the global logger for one that sorts messages by level into the lists of a `LogCapture`,
 * and undoes the swap in the destructor. The logger writes through a plain reference, so it must
 * not be used after the capture is gone.
 */
#include "game_harness/log_capture.h"

#include "support/log/log_util.h"

namespace calverin {
namespace {

class CapturingLogger final : public ILogger {
public:
    explicit CapturingLogger(LogCapture& capture) : _capture(capture) {}

    void Trace(std::string_view message) override { _capture.traces.emplace_back(message); }
    void Debug(std::string_view message) override { Info(message); }
    void Info(std::string_view message) override { _capture.infos.emplace_back(message); }
    void Warn(std::string_view message) override { _capture.warnings.emplace_back(message); }
    void Error(std::string_view message) override { _capture.errors.emplace_back(message); }
    void Fatal(std::string_view message) override { Error(message); }

private:
    LogCapture& _capture;
};

}  // namespace

// The initialisers read the logger and sections before the body replaces the logger; otherwise the
// destructor would restore the capturing one.
LogCapture::LogCapture() : _previousLogger(ULog::GetLogger()), _previousSections(LogUtil::enabledLogSections()) {
    ULog::SetLogger(Make<CapturingLogger>(*this));
}

LogCapture::~LogCapture() {
    ULog::SetLogger(_previousLogger);
    LogUtil::SetEnabledSections(_previousSections);
}

}  // namespace calverin
