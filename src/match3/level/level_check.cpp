/*
 * Examines a level's data and returns a list of readable faults, empty if none was found. The
 * settings are checked first, then a trial board is built, and only if that succeeds are the goals
 * and the single elements examined. A failed demand adds a message and the checks go on, so one
 * run can report several faults. The later checks read component records without testing for null,
 * which is why the trial build has to come before them.
 */
#include "match3/level/level_check.h"

#include <algorithm>
#include <numeric>

#include "base/format.h"
#include "match3/level/board_builder.h"
#include "match3/model/contexts.h"
#include "match3/rules/entity_factory.h"

namespace calverin {
namespace {

class LevelChecker {
public:
    explicit LevelChecker(const LevelData& level) : _level(level) {}

    std::vector<std::string> Check() {
        CheckSettings();
        // The other checks rely on the records that the builder demands.
        if (CheckBoardBuilds()) {
            CheckGoals();
            for (const ElementData& element : _level.elements) {
                CheckElement(element);
            }
        }
        // Moves the list out, so a checker gives its answer once.
        return std::move(_faults);
    }

private:
    using enum ElementType;

    struct GoalTarget {
        ElementType type;
        ElementColor color;

        // A missing colour stands for any colour: crystals of one colour overlap crystals with
        // none given, but not crystals of another colour.
        bool Overlaps(const GoalTarget& other) const {
            return type == other.type &&
                   (color == other.color || color == ElementColor::None || other.color == ElementColor::None);
        }
    };

    template <class... Pieces>
    void Demand(bool holds, const Pieces&... fault) {
        if (!holds) {
            _faults.push_back(Concat(fault...));
        }
    }

    // The kinds that may not share a cell with one another. Covers such as chains and ice, and
    // things like glass or portals, are left out and may lie in the same cell.
    static bool IsMain(ElementType type) {
        return type == Crystal || type == Random || type == Combo || type == Crate || type == Button || type == Key ||
               type == Casket || type == Rock;
    }

    template <class Test>
    int CountWhere(Test test) const {
        return static_cast<int>(std::count_if(_level.elements.begin(), _level.elements.end(), test));
    }

    // Returns the first match in list order as a pointer into the level's own elements, or null;
    // CheckElement compares that address to spot duplicates.
    const ElementData* Find(Position cell, ElementType type) const {
        const auto found = std::find_if(_level.elements.begin(), _level.elements.end(),
                                        [&](const ElementData& e) { return e.position == cell && e.type == type; });
        return found == _level.elements.end() ? nullptr : &*found;
    }

    // Gives None for an empty cell and for a Random crystal, whose colour is not settled in the
    // data.
    ElementColor FixedColorAt(Position cell) const {
        const ElementData* crystal = Find(cell, Crystal);
        return crystal ? FindRecord<ColorComponent>(crystal->components)->value : ElementColor::None;
    }

    void CheckSettings() {
        Demand(_level.level >= 1, "the level has no number");
        Demand(_level.movesCount >= 1, "the level has no moves");
        Demand(_level.difficulty != LevelDifficulty::None, "the level has no difficulty");
        Demand(_level.goals.size() == 1 || _level.goals.size() == 2, "a level has one or two goals");
        if (const auto& bonus = _level.accumulativeBonus) {
            Demand(bonus->type != AccumulativeBonusType::None && bonus->activationCost > 0,
                   "the bonus needs a kind and a cost");
        }
        if (const auto& weights = _level.colorProbabilitySet) {
            // Negative weights add nothing to the sum; they mark colours that share what is left.
            // 40, 30, -1, -1, 0, 0 sums to 70 and passes, as 30 remains to share, while 50, 30,
            // 20, 0, 0, 0 passes by reaching 100 exactly. The 64-bit sum keeps huge weights from
            // overflowing.
            const auto fixed = std::accumulate(weights->begin(), weights->end(), std::int64_t{0},
                                               [](std::int64_t sum, int weight) { return sum + std::max(weight, 0); });
            const bool sharesTheRest = std::any_of(weights->begin(), weights->end(), [](int w) { return w < 0; });
            Demand(weights->size() == std::size(kElementColors), "there must be a weight for each of the six colours");
            Demand(sharesTheRest ? fixed < 100 : fixed == 100,
                   "the colours' weights must reach exactly 100, or leave a rest to -1");
            Demand(std::count(weights->begin(), weights->end(), 0) <= 3,
                   "fewer than three colours would cascade without end");
        }
    }

    // Runs the real builder on a context that is dropped afterwards, so its demands need not be
    // repeated here. Its exception becomes a fault in the list.
    bool CheckBoardBuilds() {
        try {
            GameContext game;
            SetLevelData(game, *Make<EntityFactory>(game), _level);
            return true;
        } catch (const Exception& error) {
            _faults.push_back("the board cannot be built: " + error.message());
            return false;
        }
    }

    void CheckGoals() {
        std::vector<GoalTarget> earlier;
        for (const GoalData& goal : _level.goals) {
            const auto* count = FindRecord<CountGoalParamData>(goal.params);
            const auto* type = FindRecord<ElementTypeGoalParamData>(goal.params);
            const auto* color = FindRecord<ColorGoalParamData>(goal.params);
            if (!count || count->count < 1 || !type || goal.type == GoalType::None) {
                _faults.push_back("a goal needs a kind, an element and a count of at least 1");
                // An incomplete goal is not remembered either, so it cannot also cause an overlap
                // fault.
                continue;
            }
            const GoalTarget target{type->elementType, color ? color->color : ElementColor::None};
            CheckGoalCanBeMet(target, count->count);
            // Looking at the last goal alone is enough for the two that a level may have; a third
            // already fails in CheckSettings.
            Demand(earlier.empty() || !earlier.back().Overlaps(target), "both goals count the same ", target.type);
            earlier.push_back(target);
        }
    }

    void CheckGoalCanBeMet(GoalTarget target, int count) {
        const auto [type, color] = target;
        // Crystals count only where their fixed colour is the goal's, so Random cells add nothing
        // here. Other kinds count whatever their colour.
        const int onBoard = CountWhere([&](const ElementData& e) {
            return e.type == target.type && (e.type != Crystal || FixedColorAt(e.position) == target.color);
        });
        if (type == Crystal) {
            Demand(color != ElementColor::None, "a goal of crystals needs a colour");
            // A goal without a colour passes this demand because the one above has already
            // reported it. Too few crystals on the board is no fault as long as new ones of that
            // colour can appear.
            Demand(color == ElementColor::None || onBoard >= count || KeepsComing(color), "there will never be ", count,
                   " ", color, " crystals");
        } else if (type == Glass || type == Statuette || type == Crate || type == Button || type == Key ||
                   type == Rock) {
            Demand(color == ElementColor::None, "a goal of ", type, " has no colour");
            Demand(onBoard >= count, "the goal is ", count, " ", type, " but the board has ", onBoard);
        } else {
            _faults.push_back(Concat("the rules do not count ", type, " towards a goal"));
        }
    }

    // Without weights any colour may fall. With them, the colour numbered 1 reads the weight at
    // index 0, and a negative weight counts as a supply because it takes part of the rest. A
    // casket of the colour is enough even where the weight is 0.
    bool KeepsComing(ElementColor color) const {
        const auto& weights = _level.colorProbabilitySet;
        const auto index = static_cast<std::size_t>(ToNumber(color) - 1);
        return !weights || (index < weights->size() && (*weights)[index] != 0) ||
               CountWhere([&](const ElementData& e) {
                   return e.type == Casket && FindRecord<ColorComponent>(e.components)->value == color;
               }) > 0;
    }

    void CheckElement(const ElementData& element) {
        const Position cell = element.position;
        const std::string it = Concat("the ", element.type, " at ", cell.x, ",", cell.y);
        if (IsMain(element.type)) {
            // The count includes the element itself, so 1 means it is alone. Two that share a cell
            // are each reported.
            Demand(CountWhere([&](const ElementData& e) { return e.position == cell && IsMain(e.type); }) == 1, it,
                   " shares its cell");
        }
        switch (element.type) {
            case Crystal:
                return Demand(!StartsAMatch(cell, Position::right()) && !StartsAMatch(cell, Position::down()), it,
                              " starts a ready-made match");
            case Chain:
            case Ice:
            case SpiderWeb:
                return Demand(Find(cell, Crystal) || Find(cell, Random), it, " covers no crystal");
            case Key:
                return Demand(!IsExit(cell), it, " stands on its exit");
            case Statuette:
                return Demand(IsUnderGlass(element), it, " is not wholly under glass");
            case Portal:
                return Demand(IsPaired(element), it, " has no other end");
            case ConveyorPlate:
                // Only a belt moves plates, and the text of a level lays one on every cell of a belt by itself.
                Demand(IsOnABelt(cell), it, " lies on no belt, so nothing would ever move it");
                // Compares addresses, not values: of two plates on one cell only the first in the
                // list passes. This works because Check walks the elements by reference; a copy
                // would never match.
                return Demand(Find(cell, ConveyorPlate) == &element, it, " lies where its belt lays one already");
            default:
                return;
        }
    }

    // Looks only ahead from the cell, so a run of three is reported once, at its first crystal,
    // and a run of four twice. The caller passes only fixed crystals, so None never matches None.
    bool StartsAMatch(Position cell, Position step) const {
        return FixedColorAt(cell + step) == FixedColorAt(cell) &&
               FixedColorAt(cell + step + step) == FixedColorAt(cell);
    }

    // A cell is an exit when only Space lies below it in its column, and the bottom row is one
    // because the loop has nothing to test. An entry portal in the cell cancels that, as the way
    // leads on from there.
    bool IsExit(Position cell) const {
        for (int y = cell.y + 1; y < _level.fieldHeight; ++y) {
            if (!Find({cell.x, y}, Space)) {
                return false;
            }
        }
        const ElementData* portal = Find(cell, Portal);
        return !portal || FindRecord<PortalComponent>(portal->components)->type != PortalType::In;
    }

    bool IsUnderGlass(const ElementData& statuette) const {
        const auto [width, height] = *FindRecord<SizeComponent>(statuette.components);
        for (int i = 0; i < width * height; ++i) {
            // Walks the statuette row by row from its position: at width 2, step 5 is the cell 1
            // across and 2 down.
            if (!Find(statuette.position + Position{i % width, i / width}, Glass)) {
                return false;
            }
        }
        return true;
    }

    bool IsOnABelt(Position cell) const {
        return CountWhere([&](const ElementData& head) {
                   if (head.type != Conveyor) {
                       return false;
                   }
                   // The record lists the cells after the head, so the head's own position is
                   // compared separately.
                   const std::vector<Position>& after = FindRecord<PositionsComponent>(head.components)->value;
                   return head.position == cell || std::find(after.begin(), after.end(), cell) != after.end();
               }) > 0;
    }

    // Both ends must name each other and be of opposite types. Exactly one partner is accepted, so
    // a second portal that also answers to this one is a fault too.
    bool IsPaired(const ElementData& portal) const {
        const PortalComponent& end = *FindRecord<PortalComponent>(portal.components);
        return CountWhere([&](const ElementData& other) {
                   const auto* otherEnd =
                       other.type == Portal ? FindRecord<PortalComponent>(other.components) : nullptr;
                   return otherEnd && other.position == end.targetPosition && otherEnd->type != end.type &&
                          otherEnd->targetPosition == portal.position;
               }) == 1;
    }

    // Held by reference, so the level must outlive the checker; FindLevelFaults uses it up within
    // a single expression.
    const LevelData& _level;
    std::vector<std::string> _faults;
};

}  // namespace

std::vector<std::string> FindLevelFaults(const LevelData& level) {
    return LevelChecker(level).Check();
}

}  // namespace calverin
