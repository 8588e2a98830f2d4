// The part of an image that a fill amount shows.
#pragma once

#include <vector>

#include "base/enum.h"
#include "base/math.h"

namespace platform {

NAMED_ENUM(FillMethod, Linear, Radial);
/// The side from which a fill grows, or at whose middle a radial one starts.
NAMED_ENUM(FillOrigin, Left, Top, Right, Bottom);

struct Fill {
    FillMethod method = FillMethod::Linear;
    FillOrigin origin = FillOrigin::Left;
    bool clockwise = true;
    float amount = 1;
};

/// A triangle fan round its first point, in the unit square; empty when nothing shows.
std::vector<Vec2> FillShape(const Fill& fill);

}  // namespace platform
