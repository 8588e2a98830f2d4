/*
 * Gathers problems from several threads into one ordered set and prints them as lines. Guard turns
 * exceptions into entries of that set, and Location converts to and from the "file:line" text that
 * travels through Lua and JSON.
 */
#include "content/sources/problems.h"

#include <fmt/format.h>

#include <charconv>

#include "base/text.h"

namespace calverin::content {

bool IsCleanText(std::string_view text) {
    // A malformed byte decodes as U+FFFD, which encodes otherwise.
    return text.find('\0') == std::string_view::npos && EncodeUtf8(DecodeUtf8(text)) == text;
}

std::string Location::ToString() const {
    return line > 0 ? fmt::format("{}:{}", file, line) : file;
}

Location Location::Parse(const std::string& text) {
    // A file's own name may hold a colon.
    const size_t colon = text.rfind(':');
    const auto line = colon == std::string::npos ? std::nullopt : ParseNumber<int>(text.substr(colon + 1));
    if (!line || text.find_first_not_of("0123456789", colon + 1) != std::string::npos) {
        return {text};
    }
    return {text.substr(0, colon), *line};
}

void Problems::Add(Location where, std::string message) {
    const std::lock_guard lock(_mutex);
    // The set sorts by file, line and message, and swallows an equal problem that is reported
    // twice.
    _problems.insert({std::move(where), std::move(message)});
}

bool Problems::Guard(const Location& where, const std::function<void()>& work) {
    try {
        // Runs without the lock, so `work` may itself add problems.
        work();
        return true;
    } catch (const std::exception& error) {
        Add(where, error.what());
        return false;
    }
}

bool Problems::empty() const {
    const std::lock_guard lock(_mutex);
    return _problems.empty();
}

std::vector<std::string> Problems::Describe() const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> lines;
    for (const auto& [where, message] : _problems) {
        lines.push_back(fmt::format("{}: {}", EscapeControls(where.ToString()), message));
    }
    return lines;
}

}  // namespace calverin::content
