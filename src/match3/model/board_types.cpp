/*
 * Answers fixed questions about the board's vocabulary by plain lookup: opposite axes, radii,
 * super-combos and the layers of elements. `IsMainLayer` and `IsCoverLayer` both ask
 * `GetLayerType`, so moving a type to another layer there changes them too. Input that a lookup
 * does not cover yields `None`, zero, false or a default name, and only the radius lookup logs it.
 */
#include "match3/model/board_types.h"

#include "match3/model/animation_id.h"
#include "match3/model/game_state.h"
#include "match3/model/level/booster_type.h"
#include "match3/model/level/level_types.h"
#include "support/log/log_util.h"

namespace calverin {

Axis2D Opposite(Axis2D axis) {
    switch (axis) {
        case Axis2D::Horizontal:
            return Axis2D::Vertical;
        case Axis2D::Vertical:
            return Axis2D::Horizontal;
        default:
            return Axis2D::None;
    }
}

int ToValue(HitRadius radius) {
    switch (radius) {
        case HitRadius::Bomb:
            return 2;
        case HitRadius::Dynamite:
        case HitRadius::Explosive:
            return 3;
        default:
            LogUtil::Warn("An unexpected hit radius: " + EnumName(radius), "HitRadiusExtension", "ToValue");
            return 0;
    }
}

// The four combos other than `None` make ten unordered pairs, and the table holds each once, so
// the order of its rows does not matter.
SuperComboType GetSuperComboType(ComboType left, ComboType right) {
    using enum ComboType;
    static constexpr struct {
        ComboType first;
        ComboType second;
        SuperComboType result;
    } kPairs[] = {
        {Line, Line, SuperComboType::LineLine},
        {Line, Bomb, SuperComboType::LineBomb},
        {Line, Dynamite, SuperComboType::LineDynamite},
        {Bomb, Bomb, SuperComboType::BombBomb},
        {Bomb, Dynamite, SuperComboType::BombDynamite},
        {Dynamite, Dynamite, SuperComboType::DynamiteDynamite},
        {Rainbow, Rainbow, SuperComboType::RainbowRainbow},
        {Rainbow, Line, SuperComboType::RainbowLine},
        {Rainbow, Bomb, SuperComboType::RainbowBomb},
        {Rainbow, Dynamite, SuperComboType::RainbowDynamite},
    };
    for (const auto& [first, second, result] : kPairs) {
        // Comparing both ways round spares the table its mirrored rows: `Bomb` with `Line` fails
        // the first test on the row `{Line, Bomb}`, passes the second and gives `LineBomb`.
        if ((left == first && right == second) || (left == second && right == first)) {
            return result;
        }
    }
    return SuperComboType::None;
}

ElementLayerType GetLayerType(ElementType elementType) {
    using enum ElementType;
    switch (elementType) {
        case Space:
        case Conveyor:
        case ConveyorPlate:
        case Barrier:
        case Portal:
            return ElementLayerType::FieldStructure;
        case Glass:
        case Statuette:
            return ElementLayerType::Substrate;
        case Crystal:
        case Combo:
        case Random:
        case Crate:
        case Button:
        case Key:
        case Casket:
        case Rock:
            return ElementLayerType::Main;
        case Chain:
        case Ice:
        case SpiderWeb:
            return ElementLayerType::Cover;
        default:
            // Every type but `None` is listed above. A new type without a case ends here, and then
            // counts as neither main nor cover.
            return ElementLayerType::None;
    }
}

bool IsMainLayer(ElementType elementType) {
    return GetLayerType(elementType) == ElementLayerType::Main;
}

bool IsCoverLayer(ElementType elementType) {
    return GetLayerType(elementType) == ElementLayerType::Cover;
}

// Narrower than the cover layer: `SpiderWeb` belongs to that layer, yet is refused here even over
// a crystal.
bool IsCoverableBy(ElementType element, ElementType cover) {
    return element == ElementType::Crystal && (cover == ElementType::Chain || cover == ElementType::Ice);
}

// The layer cannot decide this, since `Barrier` shares `FieldStructure` with `Space` and with
// types that are refused.
bool CanBeOnSpace(ElementType type) {
    return type == ElementType::Barrier;
}

std::string_view GetAnimationRenderLayerByLayerType(ElementLayerType layer) {
    switch (layer) {
        case ElementLayerType::Substrate:
            return "Gameplay - Substrate - Effect";
        case ElementLayerType::Main:
            return "Gameplay - MainLayer - Effect";
        case ElementLayerType::Cover:
            return "Gameplay - Cover - Effect";
        default:
            // Field structures are drawn here too, as they have no effect layer of their own.
            return "Gameplay - Animations";
    }
}

// Each table is made by the first call that reads it.
void BuildBoardTypeTables() {
    // The array exists only to make the calls. An enum missing from it, such as
    // `CoverPositionIndex`, still works but builds its table at first use.
    [[maybe_unused]] const platform::EnumTable* tables[] = {
        &EnumTableOf(ElementColor{}),
        &EnumTableOf(ElementType{}),
        &EnumTableOf(ElementLayerType{}),
        &EnumTableOf(Axis2D{}),
        &EnumTableOf(PortalType{}),
        &EnumTableOf(ComboType{}),
        &EnumTableOf(SuperComboType{}),
        &EnumTableOf(HitRadius{}),
        &EnumTableOf(HitSourceType{}),
        &EnumTableOf(AnimationId{}),
        &EnumTableOf(GameState{}),
        &EnumTableOf(FinishGameReason{}),
        &EnumTableOf(GameFinishState{}),
        &EnumTableOf(OutOfMovesState{}),
        &EnumTableOf(AddMovesSource{}),
        &EnumTableOf(ActionType{}),
        &EnumTableOf(BoosterType{}),
        &EnumTableOf(GoalType{}),
        &EnumTableOf(AccumulativeBonusType{}),
    };
}

}  // namespace calverin
