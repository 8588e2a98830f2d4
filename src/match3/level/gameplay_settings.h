// The board's fixed numbers.
#pragma once

#include <array>

#include "support/range.h"

namespace calverin::GameplaySettings {

/// The largest field that the game is made for, in cells.
inline constexpr int MAX_WIDTH = 12;
inline constexpr int MAX_HEIGHT = 9;

/// The side of a cell, in scene units.
inline constexpr float CELL_SIZE = 1.12f;

inline constexpr int CASKET_LIVES = 3;

inline constexpr int DYNAMITE_DYNAMITE_RADIUS = 5;
inline constexpr int BOMB_BOMB_RADIUS = 3;
inline constexpr int BOMB_DYNAMITE_RADIUS = 4;
inline constexpr int LINE_LINE_THICKNESS = 1;
inline constexpr int LINE_BOMB_THICKNESS = 3;
inline constexpr int LINE_BOMB_RADIUS = 1;
inline constexpr int LINE_DYNAMITE_RADIUS = 4;
inline constexpr int LINE_DYNAMITE_THICKNESS = 3;
inline constexpr int SUPERCOMBO_MULTIPLIER = 2;

struct StatuetteSize {
    int width;
    int height;
};

/// Each is also allowed on its side.
inline constexpr std::array<StatuetteSize, 3> statuetteSizes{{{1, 2}, {2, 4}, {3, 6}}};

inline constexpr Range crateLives{1, 2};
inline constexpr Range rockLives{1, 2};
inline constexpr Range glassLives{1, 2};
inline constexpr Range chainLives{1, 3};
inline constexpr Range iceLives{1, 3};
inline constexpr Range spiderWebLives{1, 4};
inline constexpr Range casketCrystals{4, 6};

}  // namespace calverin::GameplaySettings
