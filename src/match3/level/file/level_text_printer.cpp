/*
 * Writes a level as the text that the level text parser reads: settings, the grid, then one line
 * for each thing that spans cells. PrintLevelText goes through the elements once and sends each
 * one of three ways: to a line of its own, to nowhere because a belt line implies it, or into its
 * cell as a mark. The grid is laid out afterwards, since the column width depends on the longest
 * cell word. A record that a line needs but cannot find raises a FormatException, and no text is
 * returned.
 */
#include <fmt/format.h>

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "match3/level/file/cell_marks.h"
#include "match3/level/file/level_text.h"

namespace calverin {
namespace {

// The reference points into `records`, so it holds only while that vector lives and is not
// changed.
template <class Record, class Variant>
const Record& RequiredRecord(const std::vector<Variant>& records) {
    if (const Record* record = FindRecord<Record>(records)) {
        return *record;
    }
    throw FormatException("a " + ShortName<Record>() + " is missing");
}

std::string CellText(Position cell) {
    return Concat(cell.x, ",", cell.y);
}

// Works on a copy, because the component leaves out the head's cell and it has to be put in front.
// This undoes the split made by the parser's ReadBelt.
std::vector<Position> BeltCellsOf(const ElementData& head) {
    std::vector<Position> cells = RequiredRecord<PositionsComponent>(head.components).value;
    cells.insert(cells.begin(), head.position);
    return cells;
}

std::string GoalLine(const GoalData& goal) {
    const auto* color = FindRecord<ColorGoalParamData>(goal.params);
    // The colour brings a space on each side; without one, a single space parts the count from the
    // element type.
    return Concat(goal.type == GoalType::Create ? "create " : "collect ",
                  RequiredRecord<CountGoalParamData>(goal.params).count, color ? Concat(" ", color->color, " ") : " ",
                  RequiredRecord<ElementTypeGoalParamData>(goal.params).elementType, "\n");
}

std::string SettingLines(const LevelData& level) {
    std::string text =
        Concat("level ", level.level, "\nrevision ", level.revision, "\nmoves ", level.movesCount, "\ndifficulty ",
               level.difficulty, "\n", level.skipActivateUnspentMoves ? "no-finale\n" : "");
    // A list that is present but empty still prints its keyword, and so reads back as an empty
    // list instead of none.
    if (level.colorProbabilitySet) {
        text += Concat("colors ", Join(*level.colorProbabilitySet, " "), "\n");
    }
    if (level.accumulativeBonus) {
        text += Concat("bonus ", level.accumulativeBonus->type, " ", level.accumulativeBonus->activationCost, "\n");
    }
    for (const GoalData& goal : level.goals) {
        text += GoalLine(goal);
    }
    return text;
}

std::string BeltLine(const ElementData& head) {
    const std::vector<Position> cells = BeltCellsOf(head);
    // The step that leads to cell i, for i from 1. Past the end it is 0,0, which differs from any
    // step between neighbours, so the last cell is always printed.
    const auto stepTo = [&](std::size_t i) { return i < cells.size() ? cells[i] - cells[i - 1] : Position{}; };
    std::string text =
        Concat("belt ", RequiredRecord<ConveyorComponent>(head.components).isClockwise ? "clockwise " : "",
               CellText(head.position));
    for (std::size_t i = 1; i < cells.size(); ++i) {
        // A cell is skipped while the belt goes straight on through it. For 0,0 1,0 2,0 2,1 the
        // step to 1,0 equals the next one and is skipped, 2,0 is a corner and 2,1 the end, giving
        // "belt 0,0 to 2,0 to 2,1". A cell that does not adjoin the one before, as in a jump from
        // 0,0 to 5,5, is printed without "to", so the parser does not fill in the gap.
        const bool isNeighbour = std::abs(stepTo(i).x) + std::abs(stepTo(i).y) == 1;
        if (!isNeighbour || stepTo(i) != stepTo(i + 1)) {
            text += Concat(isNeighbour ? " to " : " ", CellText(cells[i]));
        }
    }
    return text + "\n";
}

/// Empty for the way out of a portal, which the line of its way in covers; none for what stands in the grid.
std::optional<std::string> SpanningLine(const ElementData& element) {
    if (element.type == ElementType::Statuette) {
        const auto& size = RequiredRecord<SizeComponent>(element.components);
        return Concat("statuette ", CellText(element.position), " ", size.width, "x", size.height, " ",
                      RequiredRecord<StatuetteHeadComponent>(element.components).direction, "\n");
    }
    if (element.type == ElementType::Portal) {
        const auto& [type, target] = RequiredRecord<PortalComponent>(element.components);
        return type == PortalType::In ? Concat("portal ", CellText(element.position), " ", CellText(target), "\n") : "";
    }
    return element.type == ElementType::Conveyor ? std::optional(BeltLine(element)) : std::nullopt;
}

// A plate that lies on no belt gives false and is drawn in the grid. Each plate searches all belt
// heads again, and a head without its positions throws here.
bool IsPlateOfABelt(const ElementData& plate, const LevelData& level) {
    return plate.type == ElementType::ConveyorPlate &&
           std::any_of(level.elements.begin(), level.elements.end(), [&](const ElementData& head) {
               const auto cells = head.type == ElementType::Conveyor ? BeltCellsOf(head) : std::vector<Position>();
               return std::find(cells.begin(), cells.end(), plate.position) != cells.end();
           });
}

std::string GridLines(const std::vector<std::vector<std::string>>& rows) {
    std::size_t widest = 1;
    for (const auto& row : rows) {
        for (const std::string& word : row) {
            // The widest word of the whole grid sets one width for all columns.
            widest = std::max(widest, word.size());
        }
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (const std::string& word : row) {
            // An empty cell needs a word of its own: the parser skips blanks, so the cells behind
            // it would slide to the left. With a width of 3, "ab" is padded to three characters
            // and followed by one space.
            line += fmt::format("{:{}} ", word.empty() ? kEmptyCellWord : word, widest);
        }
        text.append(TrimEnd(line)).append("\n");
    }
    return text;
}

}  // namespace

std::string PrintLevelText(const LevelData& level) {
    // The parser reads coordinates and sizes as single bytes. The check also has to precede
    // `rows`, where a negative side would turn into a huge vector size.
    constexpr int kLargestSide = 255;
    if (std::min(level.fieldWidth, level.fieldHeight) < 1 ||
        std::max(level.fieldWidth, level.fieldHeight) > kLargestSide) {
        throw FormatException(Concat("a field of ", level.fieldWidth, "x", level.fieldHeight, " cannot be drawn"));
    }
    std::vector rows(level.fieldHeight, std::vector<std::string>(level.fieldWidth));
    std::string spanning;
    for (const ElementData& element : level.elements) {
        const auto [x, y] = element.position;
        // Guards the indexing of `rows` below, but is applied to spanning elements as well. It
        // looks at an element's own cell, not at a statuette's extent or a portal's target.
        if (x < 0 || y < 0 || x >= level.fieldWidth || y >= level.fieldHeight) {
            throw FormatException(Concat("the cell ", CellText(element.position), " lies outside the field"));
        }
        // An empty line still counts as an answer, which keeps a portal's way out from being drawn
        // in the grid.
        if (const auto line = SpanningLine(element)) {
            spanning += *line;
        } else if (!IsPlateOfABelt(element, level)) {
            // Elements that share a cell add their marks to one word, in the order of the level's
            // list.
            rows[y][x] += CellMarkOf(element);
        }
    }
    return Concat(SettingLines(level), "\n", GridLines(rows), spanning.empty() ? "" : "\n", spanning);
}

}  // namespace calverin
