/*
 * Builds a LevelData from the drawn text, one line at a time. ParseLevelText splits the text and
 * feeds the lines to a parser object that keeps the unfinished level between them, while a small
 * word reader hands out each line's words from the front. A line is tried as a setting, then as an
 * element that spans cells, and last as a row of the grid. Grid elements go straight into the
 * level; the spanning ones wait aside until the end. Errors are thrown without a position, and the
 * outer loop adds the line number.
 */
#include <algorithm>
#include <set>

#include "base/format.h"
#include "base/text.h"
#include "match3/level/file/cell_marks.h"
#include "match3/level/file/level_text.h"

namespace calverin {
namespace {

/// The words of one line, taken from the front.
class LineWords {
public:
    // The words are views into the line, so the text must outlive this object. Runs of spaces
    // count as one separator, hence columns may be padded freely.
    explicit LineWords(std::string_view line) : _words(Split(line, ' ', SplitMode::SkipEmpty)) {}

    bool empty() const { return _next == _words.size(); }
    // At the end of the line this gives an empty word, which equals no keyword, so callers may
    // peek without asking empty() first.
    std::string_view Peek() const { return empty() ? "" : _words[_next]; }

    // `what` serves only the message. After the step forward the word just taken sits at `_next -
    // 1`, where Checked looks for it.
    std::string_view Take(std::string_view what = "a word") {
        if (empty()) {
            throw FormatException(Concat("the line ends where ", what, " should follow"));
        }
        return _words[_next++];
    }

    // Takes the word only if it matches, so a chain of these can try one keyword after another
    // without losing anything.
    bool TakeIf(std::string_view word) { return Peek() == word && (Take(), true); }

    int TakeNumber() { return Checked(ParseNumber<int>(Take("a number")), "a number"); }

    template <class E>
    E TakeName() {
        // The message lists every allowed name, whether the word is missing or merely unknown.
        const std::string what = "one of " + Join(EnumValues<E>(), ", ");
        return Checked(ParseEnum<E>(Take(what)), what);
    }

    /// Two small numbers round a separator: a cell "3,4" or a size "2x4".
    Position TakePair(char separator = ',') {
        const std::string what = Concat("a pair like 2", separator, "4");
        // "3,4" gives two halves; "3" or "3,4,5" gives another number of them and is refused
        // below.
        const std::vector<std::string_view> halves = Split(Take(what), separator);
        const auto half = [&](std::size_t i) {
            // Reading each half as a byte limits it to 0 to 255, so "300,1" is refused here and
            // later casts to a byte lose nothing.
            return Checked(halves.size() == 2 ? ParseNumber<std::uint8_t>(halves[i]) : std::nullopt, what);
        };
        return {half(0), half(1)};
    }

private:
    // Call it only after Take: the message quotes the word before `_next`, which does not exist at
    // the start of a line.
    template <class T>
    T Checked(std::optional<T> value, std::string_view what) const {
        if (!value) {
            throw FormatException(Concat("expected ", what, " but found \"", _words[_next - 1], "\""));
        }
        return *value;
    }

    std::vector<std::string_view> _words;
    std::size_t _next = 0;
};

class LevelTextParser {
public:
    LevelTextParser() {
        // These hold when the text is silent. The revision and the difficulty can be overridden by
        // a setting, but no keyword sets the version.
        _level.version = _level.revision = 1;
        _level.difficulty = LevelDifficulty::Normal;
    }

    void ReadLine(std::string_view line) {
        // Everything from the first '#' on is dropped. Without one, find gives npos and substr
        // keeps the whole line.
        LineWords words(Trim(line.substr(0, line.find('#'))));
        if (words.empty()) {
            return;
        }
        // The grid row has to come last: it takes whatever words are there and adds a row to the
        // field, while the other two return false without taking a word.
        if (!ReadSetting(words) && !ReadSpanningElement(words)) {
            ReadGridRow(words);
        }
        // Each reader takes just the words it needs, so in "moves 20 5" the 5 is left over and
        // reported instead of being ignored.
        if (!words.empty()) {
            throw FormatException(Concat("unexpected \"", words.Peek(), "\""));
        }
    }

    // Puts the spanning elements after all grid elements, wherever their lines stood in the text.
    // The level is moved out, so this can be called only once.
    LevelData Finish() {
        _level.elements.insert(_level.elements.end(), _spanning.begin(), _spanning.end());
        return std::move(_level);
    }

private:
    bool ReadSetting(LineWords& words) {
        // Goals add up; of a setting given twice only the last would count, unseen.
        static constexpr std::string_view kOnce[] = {"level",      "revision", "moves", "no-finale",
                                                     "difficulty", "bonus",    "colors"};
        // The insertion fails for a word that is already in the set, which is how a repeat shows.
        // "collect" and "create" are not listed and may come again.
        if (std::find(std::begin(kOnce), std::end(kOnce), words.Peek()) != std::end(kOnce) &&
            !_settingsGiven.insert(std::string(words.Peek())).second) {
            throw FormatException(Concat("\"", words.Peek(), "\" is given twice"));
        }
        if (words.TakeIf("level")) {
            _level.level = words.TakeNumber();
        } else if (words.TakeIf("revision")) {
            _level.revision = words.TakeNumber();
        } else if (words.TakeIf("moves")) {
            _level.movesCount = words.TakeNumber();
        } else if (words.TakeIf("no-finale")) {
            _level.skipActivateUnspentMoves = true;
        } else if (words.TakeIf("difficulty")) {
            _level.difficulty = words.TakeName<LevelDifficulty>();
        } else if (words.TakeIf("bonus")) {
            // Braces evaluate from left to right, so the name is taken before the number; plain
            // call arguments would not promise that order.
            _level.accumulativeBonus = {words.TakeName<AccumulativeBonusType>(), words.TakeNumber()};
        } else if (words.TakeIf("colors")) {
            // The list is created before any number is read, so "colors" alone gives an empty
            // list, which differs from having no list. TakeNumber moves the loop forward.
            for (std::vector<int>& weights = _level.colorProbabilitySet.emplace(); !words.empty();) {
                weights.push_back(words.TakeNumber());
            }
        } else if (words.TakeIf("collect")) {
            ReadGoal(GoalType::Collect, words);
        } else if (words.TakeIf("create")) {
            ReadGoal(GoalType::Create, words);
        } else {
            return false;
        }
        return true;
    }

    // Reads the count, an optional colour and the element type, in that order. The colour is found
    // by peeking: a word that names no colour stays in place and is read as the element type.
    void ReadGoal(GoalType type, LineWords& words) {
        GoalData goal{type, {CountGoalParamData{words.TakeNumber()}}};
        if (ParseEnum<ElementColor>(words.Peek())) {
            goal.params.emplace_back(ColorGoalParamData{words.TakeName<ElementColor>()});
        }
        goal.params.emplace_back(ElementTypeGoalParamData{words.TakeName<ElementType>()});
        _level.goals.push_back(std::move(goal));
    }

    bool ReadSpanningElement(LineWords& words) {
        if (words.TakeIf("statuette")) {
            const Position cell = words.TakePair();
            const Position size = words.TakePair('x');
            const SizeComponent sizeRecord{static_cast<std::uint8_t>(size.x), static_cast<std::uint8_t>(size.y)};
            _spanning.push_back(
                {ElementType::Statuette, cell, {sizeRecord, StatuetteHeadComponent{words.TakeName<Direction2D>()}}});
        } else if (words.TakeIf("portal")) {
            // One line makes two elements that point at each other: "portal 1,2 5,6" puts the way
            // in at 1,2 with target 5,6 and the way out at 5,6 with target 1,2.
            const Position in = words.TakePair();
            const Position out = words.TakePair();
            _spanning.push_back({ElementType::Portal, in, {PortalComponent{PortalType::In, out}}});
            _spanning.push_back({ElementType::Portal, out, {PortalComponent{PortalType::Out, in}}});
        } else if (words.TakeIf("belt")) {
            ReadBelt(words);
        } else {
            return false;
        }
        return true;
    }

    // Reads "belt", an optional "clockwise", a first cell, and then single cells or straight runs.
    // "belt 0,0 to 3,0 3,1" yields 0,0 1,0 2,0 3,0 3,1.
    void ReadBelt(LineWords& words) {
        const bool isClockwise = words.TakeIf("clockwise");
        std::vector<Position> cells = {words.TakePair()};
        while (!words.empty()) {
            if (words.TakeIf("to")) {
                ExtendStraight(cells, words.TakePair());
            } else {
                cells.push_back(words.TakePair());
            }
        }
        // The head's own cell is left out because the head element already has it as its position;
        // BeltCellsOf in the printer puts it back. For a belt of one cell the list is empty.
        const PositionsComponent afterHead{{cells.begin() + 1, cells.end()}};
        _spanning.push_back({ElementType::Conveyor, cells.front(), {ConveyorComponent{isClockwise}, afterHead}});
        // Every cell gets a plate, the head's included. The printer relies on this when it leaves
        // such plates out of the grid.
        for (const Position cell : cells) {
            _spanning.push_back({ElementType::ConveyorPlate, cell, {}});
        }
    }

    // Adds the cells after the last one up to and including `end`; if `end` is already the last
    // cell, nothing is added.
    static void ExtendStraight(std::vector<Position>& cells, Position end) {
        const Position way = end - cells.back();
        // The loop below needs this check: from 0,0 to 3,1 it would step 1,1 2,2 3,3 and never
        // meet its end.
        if (way.x != 0 && way.y != 0) {
            throw FormatException("a belt runs along a row or a column");
        }
        while (cells.back() != end) {
            // Clamping turns the distance into a single step, for example -3,0 into -1,0.
            cells.push_back(cells.back() + Position{std::clamp(way.x, -1, 1), std::clamp(way.y, -1, 1)});
        }
    }

    void ReadGridRow(LineWords& words) {
        // The row takes the old height as its y before the height grows, so rows count from 0 and
        // other lines may stand between them.
        Position cell{0, _level.fieldHeight++};
        for (; !words.empty(); ++cell.x) {
            // One word is one cell but may yield several elements, so x advances by word and not
            // by element.
            for (ElementData& element : ParseCellWord(words.Take(), cell)) {
                _level.elements.push_back(std::move(element));
            }
        }
        // The first row sets the width and is exempt; each later row must match it. The assignment
        // below then only repeats the same value.
        if (cell.y > 0 && cell.x != _level.fieldWidth) {
            throw FormatException(Concat("this row has ", cell.x, " cells and the first has ", _level.fieldWidth));
        }
        _level.fieldWidth = cell.x;
    }

    LevelData _level;
    // Kept apart so that Finish can append them behind the grid elements.
    std::vector<ElementData> _spanning;
    std::set<std::string, std::less<>> _settingsGiven;
};

}  // namespace

LevelData ParseLevelText(std::string_view text) {
    LevelTextParser parser;
    int lineNumber = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++lineNumber;
        try {
            // Only a FormatException gets a line number; other exceptions pass through unchanged.
            // The first error ends the parse, so no half-read level is returned.
            parser.ReadLine(line);
        } catch (const FormatException& error) {
            throw LevelTextException(lineNumber, error.message());
        }
    }
    return parser.Finish();
}

}  // namespace calverin
