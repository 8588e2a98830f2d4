// The records that describe an element, both in a level file and as components on the board.
#pragma once

#include <cstdint>
#include <vector>

#include "match3/model/board_types.h"
#include "match3/model/position.h"
#include "support/direction.h"

namespace calverin {

struct ColorComponent {
    ElementColor value = ElementColor::None;
};

/// In cells.
struct SizeComponent {
    std::uint8_t width = 0;
    std::uint8_t height = 0;
};

/// The hits that the element can still take.
struct HealthComponent {
    int value = 1;
};

/// Stops movement into its cell along the axis: `Vertical` from above, `Horizontal` from the side.
struct BarrierComponent {
    Axis2D blockAxis = Axis2D::None;
};

/// The crystals of its colour that a casket sends out each time its health runs out.
struct CasketComponent {
    int numCrystals = 0;
};

struct StatuetteHeadComponent {
    Direction2D direction = Direction2D::None;
};

/// One end of a portal; `targetPosition` is the cell of the other.
struct PortalComponent {
    PortalType type = PortalType::None;
    Position targetPosition;
};

/// On the head of a belt.
struct ConveyorComponent {
    bool isClockwise = false;
};

/// `None` only in a build request, which leaves the axis to chance.
struct LineComboComponent {
    Axis2D effectAxis = Axis2D::None;
};

/// The cells of a belt after its head, in belt order. Only level files carry it.
struct PositionsComponent {
    std::vector<Position> value;
};

/// On the board these are flags, which have no record.
struct RandomElementComponent {};
struct CrystalComponent {};
struct SpiderWebComponent {};
struct GlassComponent {};
struct BombComboComponent {};
struct DynamiteComboComponent {};
struct RainbowComboComponent {};

}  // namespace calverin
