// The vocabulary of the board: colours, kinds and layers of elements, combos and hits. Level files store the values.
#pragma once

#include <array>
#include <string_view>

#include "base/enum.h"

namespace calverin {

NAMED_ENUM(ElementColor, None, Green, Red, Yellow, Violet, Blue, Azure);
NAMED_ENUM(ElementType, None, Crystal, Combo, Random, Glass, Statuette, Space, Chain, Crate, Button, Key, Ice, Conveyor,
           ConveyorPlate, Casket, Barrier, Rock, Portal, SpiderWeb);
/// From the bottom up.
NAMED_ENUM(ElementLayerType, None, FieldStructure, Substrate, Main, Cover);
NAMED_ENUM(Axis2D, None, Horizontal, Vertical);
NAMED_ENUM(PortalType, None, In, Out);

NAMED_ENUM(ComboType, None, Line, Bomb, Rainbow, Dynamite);
NAMED_ENUM(SuperComboType, None, LineLine, LineBomb, LineDynamite, BombBomb, BombDynamite, DynamiteDynamite,
           RainbowRainbow, RainbowLine, RainbowBomb, RainbowDynamite);
NAMED_ENUM(HitRadius, None, Bomb, Dynamite, Explosive);
NAMED_ENUM(HitSourceType, None, Match, MatchAdjacency, Explosion, ColorExplosion, Hammer);

/// An element's slot within its layer, which orders its drawing.
NAMED_ENUM(CoverPositionIndex, None, Chain, Ice, SpiderWeb);
NAMED_ENUM(MainLayerPositionIndex, None, Default);
NAMED_ENUM(StructureLowerPositionIndex, None, ConveyorPlate, Conveyor);
NAMED_ENUM(StructureUpperPositionIndex, None, Barrier);
NAMED_ENUM(SubstratePositionIndex, None, Glass, Statuette);

/// The pools that random colours and combos are drawn from.
inline constexpr std::array kElementColors{ElementColor::Green,  ElementColor::Red,  ElementColor::Yellow,
                                           ElementColor::Violet, ElementColor::Blue, ElementColor::Azure};
inline constexpr std::array kComboTypes{ComboType::Line, ComboType::Bomb, ComboType::Rainbow, ComboType::Dynamite};

/// Counts `None` too.
inline constexpr int kNumColors = static_cast<int>(kElementColors.size()) + 1;

constexpr int ToIndex(ElementColor color) {
    return static_cast<int>(color);
}

constexpr ElementColor ToColor(int index) {
    return index >= 0 && index < kNumColors ? static_cast<ElementColor>(index) : ElementColor::None;
}

Axis2D Opposite(Axis2D axis);
/// The radius in cells; warns and gives 0 for `None`.
int ToValue(HitRadius radius);
/// The super-combo of two combos, in either order.
SuperComboType GetSuperComboType(ComboType left, ComboType right);

ElementLayerType GetLayerType(ElementType elementType);
bool IsMainLayer(ElementType elementType);
bool IsCoverLayer(ElementType elementType);
bool IsCoverableBy(ElementType element, ElementType cover);
bool CanBeOnSpace(ElementType type);
/// The sorting layer in which the animations of a layer's elements are drawn.
std::string_view GetAnimationRenderLayerByLayerType(ElementLayerType layer);

/// Builds the name tables of the board's vocabulary, which the rules and the board's views otherwise build at their
/// first use, in the middle of a move. Repeating it costs nothing.
void BuildBoardTypeTables();

}  // namespace calverin
