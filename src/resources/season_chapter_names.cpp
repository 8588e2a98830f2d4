/*
 * Writes chapters as names such as "s01c02" and finds them again in longer texts. FindChapterMarks
 * collects every such name with what follows it, and the three public readers differ in which of
 * the finds they use. Bundle names are read from the front and paths from the back.
 */
#include "resources/season_chapter_names.h"

#include <algorithm>
#include <vector>

#include "support/text/parsing.h"

namespace calverin {
namespace {

constexpr std::size_t kChapterNameLength = 6;

struct ChapterMark {
    SeasonChapter chapter;
    /// All that follows the mark and "_"; empty when no "_" follows.
    std::string_view tail;
};

// Needs at least three characters; the length check in FindChapterMarks guarantees them for both
// calls. "s07" gives 7.
std::optional<std::uint16_t> NumberAfter(char letter, std::string_view text) {
    if (text[0] != letter || !IsDigit(text[1]) || !IsDigit(text[2])) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>((text[1] - '0') * 10 + (text[2] - '0'));
}

std::vector<ChapterMark> FindChapterMarks(std::string_view value) {
    std::vector<ChapterMark> marks;
    // Moves on one character at a time, so a name is found anywhere in the text. A text shorter
    // than six characters gives an empty list, while an empty text is refused.
    for (RequireNotEmpty(value, "value"); value.size() >= kChapterNameLength; value.remove_prefix(1)) {
        const auto season = NumberAfter('s', value);
        const auto chapter = NumberAfter('c', value.substr(kChapterNameLength / 2));
        if (season && chapter) {
            const std::string_view rest = value.substr(kChapterNameLength);
            marks.push_back({{*season, *chapter}, rest.starts_with('_') ? rest.substr(1) : ""});
        }
    }
    return marks;
}

// Stops at the first character that is no ASCII letter or digit, so "new@x2" gives "new" and the
// density mark stays out of the suffix.
std::string LeadingWord(std::string_view text) {
    const auto isWordCharacter = [](char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return {text.begin(), std::find_if_not(text.begin(), text.end(), isWordCharacter)};
}

}  // namespace

std::string GetSeasonChapterName(SeasonChapter chapter) {
    return Format("s{0:D2}c{1:D2}", chapter.season, chapter.chapter);
}

std::string GetSeasonAndChapterDir(SeasonChapter chapter, bool isNewPrologue) {
    const std::string name = GetSeasonChapterName(chapter);
    return isNewPrologue && DependsOnPrologue(chapter) ? Concat(name, "_", kNewPrologueSuffix) : name;
}

namespace SeasonChapterNameUtil {

std::optional<StringParams> GetSeasonChapterStringParams(std::string_view value) {
    const std::vector<ChapterMark> marks = FindChapterMarks(value);
    if (marks.empty()) {
        return std::nullopt;
    }
    StringParams params{marks.front().chapter, ""};
    // The chapter comes from the first mark, the suffix from the first mark that has one. In
    // "s01c01/s01c01_new" the first has none, so "new" is taken from the second.
    for (auto mark = marks.begin(); mark != marks.end() && params.suffix.empty(); ++mark) {
        params.suffix = LeadingWord(mark->tail);
    }
    return params;
}

std::optional<PathParams> GetSeasonChapterPathParams(std::string_view value) {
    const std::vector<ChapterMark> marks = FindChapterMarks(value);
    if (marks.empty()) {
        return std::nullopt;
    }
    // The last mark decides, so a file's own chapter wins over that of a folder above it. The tail
    // still holds the rest of the path, hence the test of its beginning: "s01c01_new/bg.png"
    // counts as the new prologue.
    return PathParams{marks.back().chapter, marks.back().tail.starts_with(kNewPrologueSuffix)};
}

bool IsSeasonChapterString(std::string_view value) {
    return !FindChapterMarks(value).empty();
}

}  // namespace SeasonChapterNameUtil
}  // namespace calverin
