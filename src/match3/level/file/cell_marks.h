// The marks that a cell of a level's grid is written with: "Rh2g1" is a red crystal in two chains on a pane of glass.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match3/level/level_data.h"

namespace calverin {

/// The word for a cell that starts with nothing in it.
inline constexpr std::string_view kEmptyCellWord = "o";

/// Throws `FormatException` for an unknown or unfinished mark.
std::vector<ElementData> ParseCellWord(std::string_view word, Position cell);

/// Throws `FormatException` for an element that has no mark.
std::string CellMarkOf(const ElementData& element);

}  // namespace calverin
