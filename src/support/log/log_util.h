// How the game logs: trace lines that are filtered by section, and levelled lines that name their caller.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/format.h"
#include "support/log/log_section.h"

namespace calverin {

class LogUtil {
public:
    LogUtil() = delete;

    static constexpr LogSection kAllSectionsEnabled = ~LogSection::None;

    static LogSection enabledLogSections() { return _enabledLogSections; }
    /// Whether any of the given sections is enabled.
    static bool IsEnabled(LogSection sections) { return (sections & _enabledLogSections) != LogSection::None; }

    static void SetDefaultEnabledSections() { _enabledLogSections = kDefaultSections; }
    static void SetEnabledSections(LogSection sections) { _enabledLogSections = sections; }
    static void SetEnabledSectionsExcept(LogSection sections) { _enabledLogSections = ~sections; }
    static void EnableSections(LogSection sections) { _enabledLogSections |= sections; }
    static void DisableSections(LogSection sections) { _enabledLogSections &= ~sections; }

    /// Each text is a section's name, several joined by commas, or a decimal number. Any other is skipped with a
    /// warning.
    static void EnableSections(std::span<const std::string> names);
    static void DisableSections(std::span<const std::string> names);

    /// Writes "[Section] " and the text forms of the pieces, none of which is built while the section is disabled.
    template <class... Pieces>
    static void Trace(LogSection section, const Pieces&... pieces) {
        if (IsEnabled(section)) {
            WriteTrace(section, Concat(pieces...));
        }
    }

    static void Debug(std::string_view message, std::string_view typeName,
                      std::string_view member = __builtin_FUNCTION());
    static void Info(std::string_view message, std::string_view typeName,
                     std::string_view member = __builtin_FUNCTION());
    static void Warn(std::string_view message, std::string_view typeName,
                     std::string_view member = __builtin_FUNCTION());
    static void Error(std::string_view message, std::string_view typeName,
                      std::string_view member = __builtin_FUNCTION());
    static void Fatal(std::string_view message, std::string_view typeName,
                      std::string_view member = __builtin_FUNCTION());

    /// "[typeName#member] message"
    static std::string CreateMessage(std::string_view message, std::string_view typeName,
                                     std::string_view member = __builtin_FUNCTION());

    /// The text forms of the values; "e" stands for an empty list.
    template <class Values>
    static std::string Join(const Values& values, std::string_view delimiter = ", ") {
        return std::empty(values) ? "e" : platform::Join(values, delimiter);
    }

private:
    static constexpr LogSection kDefaultSections =
        ~(LogSection::Dialog | LogSection::Localization | LogSection::ChapterExt | LogSection::InvestigationExt |
          LogSection::WindowExt | LogSection::RemoteModel | LogSection::Service | LogSection::Analytics);

    static void WriteTrace(LogSection section, std::string_view message);

    static inline LogSection _enabledLogSections = kDefaultSections;
};

}  // namespace calverin
