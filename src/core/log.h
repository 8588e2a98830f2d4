// The process-wide entry point for log messages, and the logger that can be installed behind it.
#pragma once

#include <string_view>

#include "base/object.h"

namespace calverin {

class ILogger : public virtual Object {
public:
    virtual void Trace(std::string_view message) = 0;
    virtual void Debug(std::string_view message) = 0;
    virtual void Info(std::string_view message) = 0;
    virtual void Warn(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
    virtual void Fatal(std::string_view message) = 0;
};

/// Hands each message, unchanged, to the installed logger. Without one the message is lost.
class ULog {
public:
    ULog() = delete;

    /// Replaces the installed logger; an empty reference uninstalls it.
    static void SetLogger(Ref<ILogger> logger);
    /// Empty while no logger is installed.
    static Ref<ILogger> GetLogger();

    static void Trace(std::string_view message);
    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warn(std::string_view message);
    static void Error(std::string_view message);
    static void Fatal(std::string_view message);
};

}  // namespace calverin
