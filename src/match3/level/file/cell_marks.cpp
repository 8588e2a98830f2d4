/*
 * Reads a grid word into elements and prints an element as its mark, both by searching the one
 * list that ListCellMarks builds. ParseCellWord matches marks by their text at the front of the
 * word, while CellMarkOf matches them by type and records through Spells. A new mark works in both
 * directions once it is in the list, provided that MarkedValueOf knows the value it spells.
 */
#include "match3/level/file/cell_marks.h"

#include <algorithm>

#include "base/format.h"

namespace calverin {
namespace {

/// In the order of `ElementColor`, from `Green`.
constexpr std::string_view kColorLetters = "GRYVBA";

struct CellMark {
    std::string text;
    ElementType type;
    /// The records that the board builder reads.
    std::vector<ElementDataComponent> components;
};

/// Every mark there is, spelt out, so that reading and printing are both a search of one list.
std::vector<CellMark> ListCellMarks() {
    using enum ElementType;
    std::vector<CellMark> marks = {
        {".", Random, {}},
        {"_", Space, {}},
        {"u", Button, {}},
        {"k", Key, {}},
        {"p", ConveyorPlate, {}},
        {"@", Combo, {BombComboComponent{}}},
        {"!", Combo, {DynamiteComboComponent{}}},
        {"*", Combo, {RainbowComboComponent{}}},
        {"-", Combo, {LineComboComponent{Axis2D::Horizontal}}},
        {"|", Combo, {LineComboComponent{Axis2D::Vertical}}},
        {"<", Barrier, {BarrierComponent{Axis2D::Horizontal}}},
        {"^", Barrier, {BarrierComponent{Axis2D::Vertical}}},
    };
    const std::pair<char, ElementType> withHealth[] = {{'c', Crate}, {'r', Rock}, {'g', Glass},
                                                       {'h', Chain}, {'i', Ice},  {'w', SpiderWeb}};
    for (const auto& [letter, type] : withHealth) {
        // Health is a single digit in a mark: "c12" is read as "c1" and then fails at "2".
        for (int health = 1; health <= 9; ++health) {
            marks.push_back({Concat(letter, health), type, {HealthComponent{health}}});
        }
    }
    for (const char letter : kColorLetters) {
        // The index plus one is the colour's number: "G" is 0 + 1 = 1 and "R" is 1 + 1 = 2. So the
        // letters have to stay distinct and in the order of the enumeration's numbers.
        const ColorComponent color{static_cast<ElementColor>(kColorLetters.find(letter) + 1)};
        marks.push_back({Concat(letter), Crystal, {color}});
        for (int crystals = 1; crystals <= 9; ++crystals) {
            marks.push_back({Concat('s', letter, crystals), Casket, {color, CasketComponent{crystals}}});
        }
    }
    return marks;
}

const std::vector<CellMark>& CellMarks() {
    // Built at the first call and then shared, so iterators from separate CellMarks() calls belong
    // to the same vector.
    static const std::vector<CellMark> marks = ListCellMarks();
    return marks;
}

/// The one value of a record that a mark spells; 0 for a record that only has to be there.
int MarkedValueOf(const ElementDataComponent& component) {
    return std::visit(
        []<class Record>(const Record& record) {
            if constexpr (std::is_same_v<Record, ColorComponent> || std::is_same_v<Record, HealthComponent>) {
                return static_cast<int>(record.value);
            } else if constexpr (std::is_same_v<Record, LineComboComponent>) {
                return ToNumber(record.effectAxis);
            } else if constexpr (std::is_same_v<Record, BarrierComponent>) {
                return ToNumber(record.blockAxis);
            } else if constexpr (std::is_same_v<Record, CasketComponent>) {
                return record.numCrystals;
            } else {
                return 0;
            }
        },
        component);
}

// Asks only that the mark's records be in the element with the same values; others in the element
// are ignored. Of several records of one kind, the first counts.
bool Spells(const CellMark& mark, const ElementData& element) {
    const auto isInElement = [&](const ElementDataComponent& wanted) {
        const auto first = std::find_if(element.components.begin(), element.components.end(),
                                        [&](const auto& component) { return component.index() == wanted.index(); });
        return first != element.components.end() && MarkedValueOf(*first) == MarkedValueOf(wanted);
    };
    return mark.type == element.type && std::all_of(mark.components.begin(), mark.components.end(), isInElement);
}

}  // namespace

std::vector<ElementData> ParseCellWord(std::string_view word, Position cell) {
    std::vector<ElementData> elements;
    // A leading "o" is dropped, so "o" alone gives no elements. "Rh2g1" gives R, h2 and g1 in that
    // order, all at the same cell. No mark is the beginning of another, so the order of the list
    // can't change what is read.
    for (std::string_view rest = word.substr(word.starts_with(kEmptyCellWord) ? 1 : 0); !rest.empty();) {
        const auto mark = std::find_if(CellMarks().begin(), CellMarks().end(),
                                       [&](const CellMark& candidate) { return rest.starts_with(candidate.text); });
        if (mark == CellMarks().end()) {
            throw FormatException(Concat("no mark starts with \"", rest, "\" in the cell \"", word, "\""));
        }
        elements.push_back({mark->type, cell, mark->components});
        rest.remove_prefix(mark->text.size());
    }
    return elements;
}

std::string CellMarkOf(const ElementData& element) {
    // Statuettes, conveyors and portals have no mark in the list, so they end in the exception, as
    // does a crate with a health of 10.
    for (const CellMark& mark : CellMarks()) {
        if (Spells(mark, element)) {
            return mark.text;
        }
    }
    throw FormatException(Concat("the ", element.type, " at ", element.position.x, ",", element.position.y,
                                 " lacks a valid record of its kind"));
}

}  // namespace calverin
