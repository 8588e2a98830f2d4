// A level as its file describes it.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "match3/model/components/element_data.h"
#include "match3/model/level/level_types.h"

namespace calverin {

using ElementDataComponent =
    std::variant<ColorComponent, SizeComponent, HealthComponent, RandomElementComponent, BarrierComponent,
                 CasketComponent, CrystalComponent, SpiderWebComponent, StatuetteHeadComponent, PortalComponent,
                 GlassComponent, ConveyorComponent, PositionsComponent, BombComboComponent, DynamiteComboComponent,
                 LineComboComponent, RainbowComboComponent>;

struct ElementData {
    ElementType type = ElementType::None;
    Position position;
    std::vector<ElementDataComponent> components;
};

struct CountGoalParamData {
    int count = 0;
};

struct ColorGoalParamData {
    ElementColor color = ElementColor::None;
};

struct ElementTypeGoalParamData {
    ElementType elementType = ElementType::None;
};

using GoalParamData = std::variant<CountGoalParamData, ColorGoalParamData, ElementTypeGoalParamData>;

struct GoalData {
    GoalType type = GoalType::None;
    std::vector<GoalParamData> params;
};

struct AccumulativeBonusData {
    AccumulativeBonusType type = AccumulativeBonusType::None;
    /// In lightnings.
    int activationCost = 0;
};

struct LevelData {
    int version = 0;
    int level = 0;
    int revision = 0;
    int fieldWidth = 0;
    int fieldHeight = 0;
    int movesCount = 0;
    bool skipActivateUnspentMoves = false;
    int moveTimeSeconds = 0;
    /// Elements of different layers share cells.
    std::vector<ElementData> elements;
    std::vector<GoalData> goals;
    std::optional<AccumulativeBonusData> accumulativeBonus;
    /// The weights of the colours, in percent; without them colours are drawn evenly.
    std::optional<std::vector<int>> colorProbabilitySet;
    LevelDifficulty difficulty = LevelDifficulty::None;
};

/// The first `Record` among an element's components or a goal's parameters, or null.
template <class Record, class Variant>
const Record* FindRecord(const std::vector<Variant>& records) {
    for (const Variant& record : records) {
        if (const Record* found = std::get_if<Record>(&record)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace calverin
