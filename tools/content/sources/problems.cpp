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
    const size_t colon = text.rfind(':');
    Location location{text.substr(0, colon)};
    if (colon != std::string::npos) {
        std::from_chars(text.data() + colon + 1, text.data() + text.size(), location.line);
    }
    return location;
}

void Problems::Add(Location where, std::string message) {
    const std::lock_guard lock(_mutex);
    _problems.insert({std::move(where), std::move(message)});
}

bool Problems::Guard(const Location& where, const std::function<void()>& work) {
    try {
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
        lines.push_back(fmt::format("{}: {}", where.ToString(), message));
    }
    return lines;
}

}  // namespace calverin::content
