// The comics that open a chapter, as the chapter's origin.txt describes them:
//
//   {"pages": [{"balloons": [{"rect": {"x": 0.1, "y": 0.1, "width": 0.4, "height": 0.2}, "localizedTextKey": "k"}]}]}
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "story/chapter/season_chapter.h"

namespace calverin {

struct ComicsBalloonData {
    /// In fractions of the page's picture, from its top left corner.
    Rect rect;
    std::string localizedTextKey;

    std::string ToString() const;
};

struct OriginComicsPageData {
    /// Must be given, but may be empty.
    std::optional<std::vector<ComicsBalloonData>> balloons;

    std::string ToString() const;
};

struct OriginComicsData {
    /// The numbers are those of `loading` unless the text has "season" or "chapter". Throws `FormatException`.
    static OriginComicsData Parse(std::string_view text, SeasonChapter loading);

    std::uint16_t season = 0;
    std::uint16_t chapter = 0;
    /// Page n, from 1, shows the chapter's picture Origin_n.jpg.
    std::vector<OriginComicsPageData> pages;

    std::string ToString() const;
};

std::string BalloonRectText(const Rect& rect);

}  // namespace calverin
