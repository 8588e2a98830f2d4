// Orders the boxes of an isometric scene from back to front.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "base/math.h"

namespace platform {

/// A box in tile units. x and y grow away from the viewer, z grows upwards.
struct IsoBox {
    Vec3 position;
    Vec3 size;
};

/// The indices of `boxes` in drawing order: each comes after all that it hides. Boxes that intersect are parted along
/// the axis on which they overlap least; a ring of boxes that hide each other is broken at an arbitrary but fixed
/// place.
std::vector<size_t> SortBackToFront(std::span<const IsoBox> boxes);

}  // namespace platform
