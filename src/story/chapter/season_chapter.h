// The pair of numbers that names a chapter everywhere: in tasks, assets, requests and the save.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "base/format.h"

namespace calverin {

/// (0, 0) names no chapter.
struct SeasonChapter {
    std::uint16_t season = 0;
    std::uint16_t chapter = 0;

    constexpr bool isPrologue() const { return season == 1 && chapter == 0; }
    /// Only the locations of the first chapters have game backgrounds of their own.
    constexpr bool hasLocationBackgrounds() const { return season < 2 && chapter < 3; }

    std::string ToString() const { return Concat("SeasonChapter{season=", season, ", chapter=", chapter, "}"); }
    constexpr auto operator<=>(const SeasonChapter&) const = default;
};

/// Seasons count from 1, and the prologue is the only chapter 0.
inline SeasonChapter RequireValid(SeasonChapter value) {
    if (value.season == 0) {
        throw ArgumentOutOfRangeException("season", "Season value should be positive.");
    }
    if (value.chapter == 0 && !value.isPrologue()) {
        throw ArgumentOutOfRangeException("chapter", "Chapter can be 0 only in 1st season.");
    }
    return value;
}

}  // namespace calverin
