/*
 * Prepares phrases for display. The name functions check a stored name and put it, or the default,
 * in place of the placeholder; the colour functions wrap text in markup, with Colored as their
 * common base. EstimateReadTime counts the characters of the text it is given, so markup would
 * count as words too.
 */
#include "support/text/phrases.h"

#include "base/text.h"
#include "localization/lang.h"
#include "platform/text/text_editor.h"
#include "support/text/parsing.h"

namespace calverin {
namespace {

constexpr float kMinReadTime = 2.0f;
constexpr float kBaseReadTime = 0.5f;
constexpr float kWordReadTime = 0.55f;
constexpr float kDigitReadTime = 0.25f;
constexpr int kShortestCountedWord = 3;

}  // namespace

std::string MouseName(std::string_view name) {
    return name.empty() ? Lang::mouseDefaultName.ToString() : std::string(name);
}

std::string TypeableMouseName(std::string_view stored) {
    constexpr std::size_t kLongestUtf8 = 4;
    const std::string_view name = Trim(stored);
    // A character takes at most 4 bytes in UTF-8, so more than 96 bytes cannot be 24 characters,
    // and there is no need to decode them.
    if (name.size() > kLongestMouseName * kLongestUtf8) {
        return {};
    }
    const std::u32string characters = DecodeUtf8(name);
    // The length counts code points, not bytes. Encoding them again and comparing exposes
    // malformed UTF-8, which does not come back as the same bytes.
    const bool isTypeable = characters.size() >= kShortestMouseName && characters.size() <= kLongestMouseName &&
                            EncodeUtf8(characters) == name &&
                            std::all_of(characters.begin(), characters.end(),
                                        [](char32_t character) { return TextEditor::Accepts(character, TextRules{}); });
    return isTypeable ? std::string(name) : std::string();
}

std::string ReplaceMouseName(std::string_view text, std::string_view name) {
    RequireNotEmpty(text, "text");
    return ReplaceAll(text, kMouseNamePlaceHolder, MouseName(name));
}

std::vector<std::string> ReplaceMouseName(std::vector<std::string> phrases, std::string_view name) {
    RequireNotEmpty(std::span(phrases), "phrases");
    for (std::string& phrase : phrases) {
        // One empty phrase in the list makes the whole call throw.
        phrase = ReplaceMouseName(phrase, name);
    }
    return phrases;
}

std::string Colored(std::string_view text, std::string_view color) {
    return Concat("<color=", color, ">", text, "</color>");
}

std::string ColoredValueOfCount(int value, int total, std::string_view color) {
    return Concat(Colored(ToText(value), color), "/", total);
}

std::string Highlight(std::string_view text, std::string_view color) {
    std::string result;
    // Each round goes on behind the last closing bracket, so coloured text is not searched again
    // and the loop ends.
    while (const auto fragment = FindBracketed(text)) {
        result += Concat(fragment->before, Colored(fragment->inside, color));
        text = fragment->after;
    }
    // What is left has no complete pair of brackets and stays as it is, a lone "[" included.
    return result.append(text);
}

float EstimateReadTime(std::string_view text) {
    int words = 0;
    int digits = 0;
    int wordLength = 0;
    for (const char32_t c : DecodeUtf8(text)) {
        digits += IsDigit(c) ? 1 : 0;
        // Digits, white space and hyphens end a word; other punctuation counts like a letter, so
        // "..." is a word.
        wordLength = IsDigit(c) || IsWhiteSpace(c) || c == '-' ? 0 : wordLength + 1;
        // Counted at the moment the third character arrives, so a longer word counts once and a
        // shorter one not at all.
        words += wordLength == kShortestCountedWord ? 1 : 0;
    }
    // "Find 12 keys" has 2 words and 2 digits: 0.5 + 1.1 + 0.5 = 2.1 seconds. Anything that comes
    // to less than 2 seconds gets 2.
    return std::max(kMinReadTime, kBaseReadTime + kWordReadTime * static_cast<float>(words) +
                                      kDigitReadTime * static_cast<float>(digits));
}

}  // namespace calverin
