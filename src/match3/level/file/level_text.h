// A level as a text that a person can draw: settings, a grid, and the things that span several cells.
// docs/levels.md describes it.
#pragma once

#include <string>
#include <string_view>

#include "base/exceptions.h"
#include "match3/level/level_data.h"

namespace calverin {

class LevelTextException : public FormatException {
public:
    LevelTextException(int line, std::string message) : FormatException(std::move(message)), _line(line) {}

    /// From 1.
    int line() const { return _line; }

private:
    int _line;
};

/// Judges the spelling only, and leaves it to the board builder and the level check whether the level can be played.
LevelData ParseLevelText(std::string_view text);

/// Throws `FormatException` for a record that the text form cannot express.
std::string PrintLevelText(const LevelData& level);

}  // namespace calverin
