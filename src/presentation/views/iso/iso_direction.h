// The eight ways in which a figure faces, and their angles, keys and mirror images.
//
// On screen, angle 0 points up and angles grow clockwise. Three directions have no art of their own and are drawn by
// mirroring.
#pragma once

#include <string>
#include <string_view>

#include "base/enum.h"

namespace calverin {

NAMED_ENUM(IsoDirection, None, LeftForward, Forward, RightForward, Right, RightBack, Back, LeftBack, Left);

namespace IsoDirectionUtil {

inline constexpr IsoDirection kDefaultDirection = IsoDirection::Back;
inline constexpr int kAngleBetweenDirections = 45;

int GetAngle(IsoDirection direction);
/// The nearest direction; a boundary goes to the even sector.
IsoDirection ByAngle(float angle);

/// "lf", "f", "rf", "r", "rb", "b", "lb" or "l". Both throw `ArgumentOutOfRangeException` for anything else.
std::string_view GetKey(IsoDirection direction);
IsoDirection ByKey(std::string_view key);

bool IsReflection(IsoDirection direction);
IsoDirection GetReflectedDirection(IsoDirection direction);
/// The direction whose art shows this one: its mirror image for a reflection, and otherwise itself.
IsoDirection GetDrawnDirection(IsoDirection direction);
IsoDirection GetNext(IsoDirection direction, bool clockwise);

}  // namespace IsoDirectionUtil

/// A state's uid is its name with the key of its direction, if any: "Idle_b".
namespace IsoViewStateNameGenerator {

std::string GetUid(std::string_view stateName, IsoDirection direction);
std::string GetStateName(std::string_view uid);

}  // namespace IsoViewStateNameGenerator
}  // namespace calverin
