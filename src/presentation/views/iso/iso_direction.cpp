/*
 * Does the arithmetic of directions on sectors, numbers from 0 to 7 that go clockwise in steps of
 * 45 degrees. A direction's sector is its enum number less one, because `None` comes first.
 * Angles, keys, mirror images and neighbours are all worked out on sectors, and BySector wraps the
 * result back into a direction.
 */
#include "presentation/views/iso/iso_direction.h"

#include <array>

#include "base/format.h"
#include "base/math.h"

namespace calverin {
namespace IsoDirectionUtil {
namespace {

constexpr int kDirectionCount = 8;
// Indexed by sector, so the order has to match that of the enum.
constexpr std::array<std::string_view, kDirectionCount> kKeys = {"lf", "f", "rf", "r", "rb", "b", "lb", "l"};

/// Sectors count from 0, which is up.
int SectorOf(IsoDirection direction) {
    return ToNumber(direction) - 1;
}

// Adding a full turn first keeps the remainder from being negative, for sectors down to -8: -1
// becomes 7, `Left`.
IsoDirection BySector(int sector) {
    return IsoDirection((sector + kDirectionCount) % kDirectionCount + 1);
}

}  // namespace

int GetAngle(IsoDirection direction) {
    return SectorOf(direction) * kAngleBetweenDirections;
}

IsoDirection ByAngle(float angle) {
    // Brings any finite angle into one turn, negative ones too: -90 becomes 270.
    const float withinTurn = angle - std::floor(angle / 360) * 360;
    // Rounding can reach 8, which wraps: 350 degrees gives 8 and so sector 0, `LeftForward`.
    return BySector(RoundToInt(withinTurn / kAngleBetweenDirections));
}

std::string_view GetKey(IsoDirection direction) {
    if (direction == IsoDirection::None || !IsDefined(direction)) {
        throw ArgumentOutOfRangeException("direction");
    }
    return kKeys[SectorOf(direction)];
}

IsoDirection ByKey(std::string_view key) {
    const auto found = std::find(kKeys.begin(), kKeys.end(), key);
    if (found == kKeys.end()) {
        throw ArgumentOutOfRangeException("key", Concat("No direction has the key <", key, ">."));
    }
    return BySector(static_cast<int>(found - kKeys.begin()));
}

bool IsReflection(IsoDirection direction) {
    return direction == IsoDirection::RightForward || direction == IsoDirection::Right ||
           direction == IsoDirection::Left;
}

IsoDirection GetReflectedDirection(IsoDirection direction) {
    // Mirrors left and right by negating the sector: `Right`, 3, becomes 5, `Back`. Sectors 0 and
    // 4 lie on the axis and stay as they are.
    return direction == IsoDirection::None ? direction : BySector(-SectorOf(direction));
}

IsoDirection GetDrawnDirection(IsoDirection direction) {
    return IsReflection(direction) ? GetReflectedDirection(direction) : direction;
}

IsoDirection GetNext(IsoDirection direction, bool clockwise) {
    return direction == IsoDirection::None ? direction : BySector(SectorOf(direction) + (clockwise ? 1 : -1));
}

}  // namespace IsoDirectionUtil

std::string IsoViewStateNameGenerator::GetUid(std::string_view stateName, IsoDirection direction) {
    RequireNotEmpty(stateName, "stateName");
    return direction == IsoDirection::None ? std::string(stateName)
                                           : Concat(stateName, "_", IsoDirectionUtil::GetKey(direction));
}

std::string IsoViewStateNameGenerator::GetStateName(std::string_view uid) {
    // Cuts at the last underscore, so "Walk_fast_b" gives "Walk_fast". Without an underscore the
    // whole uid is returned.
    return std::string(RequireNotEmpty(uid, "uid").substr(0, uid.rfind('_')));
}

}  // namespace calverin
