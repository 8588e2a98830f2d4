/*
 * Turns label text into characters that each carry the colour and indent in force at their place.
 * The parser cuts the text before each opening bracket, offers the tag that starts a piece to the
 * two stacks of open values, and styles what remains with the innermost ones. The stacks are
 * separate, so tags of different kinds may overlap.
 */
#include "platform/text/rich_text.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "base/text.h"

namespace platform {
namespace {

constexpr std::pair<std::string_view, std::string_view> kTagColorNames[] = {
    {"black", "#000"},     {"blue", "#00f"}, {"green", "#0f0"}, {"grey", "#808080"}, {"orange", "#ff8000"},
    {"purple", "#a020f0"}, {"red", "#f00"},  {"white", "#fff"}, {"yellow", "#ff0"},
};

// A known name is swapped for its digits, and anything else goes to the colour parser as it is.
std::optional<Color> ReadTagColor(std::string_view value) {
    for (const auto& [name, digits] : kTagColorNames) {
        if (value == name) {
            value = digits;
        }
    }
    return Color::Parse(value);
}

std::optional<float> ReadTagLength(std::string_view value) {
    float length = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    // The number must take up the whole value: 12 is read, but 12px and inf are not.
    const bool isNumber = error == std::errc{} && end == value.data() + value.size() && std::isfinite(length);
    return isNumber ? std::optional(length) : std::nullopt;
}

/// The values of one kind of tag that are open at a place in the text.
template <class T>
class OpenTags {
public:
    using Reader = std::optional<T> (*)(std::string_view);

    OpenTags(std::string_view name, Reader read) : _name(name), _read(read) {}

    std::optional<T> innermost() const { return _values.empty() ? std::nullopt : std::optional(_values.back()); }

    /// Whether the text between the brackets was a well-formed tag of this kind.
    bool Apply(std::string_view tag) {
        // An end tag with nothing to close still counts as a tag, so it is dropped from the text.
        if (tag.starts_with('/') && tag.substr(1) == _name) {
            if (!_values.empty()) {
                _values.pop_back();
            }
            return true;
        }
        if (!tag.starts_with(_name) || !tag.substr(_name.size()).starts_with('=')) {
            return false;
        }
        // A value that cannot be read opens nothing, and its tag stays in the text as it stands.
        const std::optional<T> value = _read(Unquoted(tag.substr(_name.size() + 1)));
        if (value) {
            _values.push_back(*value);
        }
        return value.has_value();
    }

private:
    static std::string_view Unquoted(std::string_view value) {
        const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return isQuoted ? value.substr(1, value.size() - 2) : value;
    }

    std::string_view _name;
    Reader _read;
    std::vector<T> _values;
};

void AppendStyled(StyledText& styled, std::string_view text, const std::optional<Color>& color, float indent) {
    for (const char32_t code : DecodeUtf8(text)) {
        styled.push_back({code, color, indent});
    }
}

}  // namespace

StyledText ParseRichText(std::string_view text) {
    StyledText styled;
    OpenTags<Color> colors("color", &ReadTagColor);
    OpenTags<float> indents("indent", &ReadTagLength);
    while (!text.empty()) {
        // The search skips the run's own first character, so every pass takes at least one and the
        // loop ends. A letter, a colour tag, a letter, the end tag and a last letter make three
        // runs, the later two each starting with their tag.
        const std::size_t nextBracket = std::min(text.find('<', 1), text.size());
        std::string_view run = text.substr(0, nextBracket);
        text.remove_prefix(nextBracket);

        const std::size_t tagEnd = run.find('>');
        if (run.front() == '<' && tagEnd != std::string_view::npos) {
            const std::string_view tag = run.substr(1, tagEnd - 1);
            if (colors.Apply(tag) || indents.Apply(tag)) {
                run.remove_prefix(tagEnd + 1);
            }
        }
        AppendStyled(styled, run, colors.innermost(), indents.innermost().value_or(0));
    }
    return styled;
}

StyledText ParsePlainText(std::string_view text) {
    StyledText styled;
    AppendStyled(styled, text, std::nullopt, 0);
    return styled;
}

}  // namespace platform
