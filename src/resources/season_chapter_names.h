// How a chapter is written in the names of folders, files and bundles: "s01c02".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "story/chapter/season_chapter.h"

namespace calverin {

/// The suffix of the folders and bundles that hold the new prologue.
inline constexpr std::string_view kNewPrologueSuffix = "new";

/// The first two chapters exist once for the old prologue and once for the new.
constexpr bool DependsOnPrologue(SeasonChapter chapter) {
    return chapter.season == 1 && chapter.chapter <= 1;
}

std::string GetSeasonChapterName(SeasonChapter chapter);

/// The chapter's name, with "_new" where the new prologue has a folder of its own.
std::string GetSeasonAndChapterDir(SeasonChapter chapter, bool isNewPrologue);

/// All three refuse an empty text.
namespace SeasonChapterNameUtil {

struct StringParams {
    SeasonChapter chapter;
    /// The letters and digits that follow a chapter's name and "_"; may be empty.
    std::string suffix;
};

struct PathParams {
    SeasonChapter chapter;
    bool isNewPrologue;
};

/// The first chapter that the text names.
std::optional<StringParams> GetSeasonChapterStringParams(std::string_view value);
/// The last chapter that the path names.
std::optional<PathParams> GetSeasonChapterPathParams(std::string_view value);
bool IsSeasonChapterString(std::string_view value);

}  // namespace SeasonChapterNameUtil
}  // namespace calverin
