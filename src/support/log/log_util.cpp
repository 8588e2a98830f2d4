/*
 * Translates between section names and bit sets for the trace filter, and passes levelled lines to
 * `ULog` with their caller in front. Enabling and disabling by name share one parser, which joins
 * the sections it can read and warns about the other texts.
 */
#include "support/log/log_util.h"

#include "base/text.h"
#include "core/log.h"

namespace calverin {
namespace {

std::optional<LogSection> ParseLogSection(std::string_view text) {
    // A number is taken as raw bits, without a check that each has a name: 6 is `Audio` (2) and
    // `Bank` (4).
    if (const auto number = ParseNumber<std::uint64_t>(text)) {
        return LogSection{*number};
    }
    LogSection sections = LogSection::None;
    for (const std::string_view name : Split(text, ',')) {
        const auto section = ParseEnum<LogSection>(Trim(name));
        if (!section) {
            // One unknown name rejects the whole text, including the good names before it.
            return std::nullopt;
        }
        sections |= *section;
    }
    return sections;
}

LogSection ParseLogSections(std::span<const std::string> names) {
    LogSection sections = LogSection::None;
    for (const std::string& name : names) {
        if (const auto parsed = ParseLogSection(name)) {
            sections |= *parsed;
        } else {
            ULog::Warn("Invalid section name <" + name + ">");
        }
    }
    return sections;
}

/// Several sections are named one by one, unless a bit has no name.
std::string LogSectionName(LogSection sections) {
    if (IsDefined(sections)) {
        return EnumName(sections);
    }
    std::vector<LogSection> named;
    LogSection rest = sections;
    for (const LogSection section : EnumValues<LogSection>()) {
        if (section != LogSection::None && HasFlag(sections, section)) {
            named.push_back(section);
            // Named bits are struck out, so anything left has no name and the whole value is
            // written as a number. `Audio | Bank` gives "Audio, Bank"; with bit 50 added it gives
            // 1125899906842630.
            rest &= ~section;
        }
    }
    return rest == LogSection::None ? Join(named, ", ") : ToText(ToNumber(sections));
}

}  // namespace

void LogUtil::EnableSections(std::span<const std::string> names) {
    EnableSections(ParseLogSections(names));
}

void LogUtil::DisableSections(std::span<const std::string> names) {
    DisableSections(ParseLogSections(names));
}

// Does not check the filter itself; `Trace` has done so before it built the message.
void LogUtil::WriteTrace(LogSection section, std::string_view message) {
    ULog::Trace(Concat("[", LogSectionName(section), "] ", message));
}

void LogUtil::Debug(std::string_view message, std::string_view typeName, std::string_view member) {
    // The member must be passed on here and in the methods below, because the default argument
    // would name the logging method instead of its caller.
    ULog::Debug(CreateMessage(message, typeName, member));
}

void LogUtil::Info(std::string_view message, std::string_view typeName, std::string_view member) {
    ULog::Info(CreateMessage(message, typeName, member));
}

void LogUtil::Warn(std::string_view message, std::string_view typeName, std::string_view member) {
    ULog::Warn(CreateMessage(message, typeName, member));
}

void LogUtil::Error(std::string_view message, std::string_view typeName, std::string_view member) {
    ULog::Error(CreateMessage(message, typeName, member));
}

void LogUtil::Fatal(std::string_view message, std::string_view typeName, std::string_view member) {
    ULog::Fatal(CreateMessage(message, typeName, member));
}

std::string LogUtil::CreateMessage(std::string_view message, std::string_view typeName, std::string_view member) {
    return Concat("[", typeName, "#", member, "] ", message);
}

}  // namespace calverin
