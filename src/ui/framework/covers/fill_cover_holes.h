// The holes of a fill cover, and how they become the entries that its shader draws.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "base/math.h"

namespace calverin {

/// Also describes a hole that is yet to be cut: a world rectangle, a radius of -1 for the default, and no `hole`.
struct FillCoverHole {
    /// Refuses a rectangle without an area.
    explicit FillCoverHole(const Rect& rect, bool isBlockRaycasts = false, float cornerRadius = -1,
                           const Rect& hole = {});

    bool operator==(const FillCoverHole&) const = default;
    std::string ToString() const;

    /// In the cover's own space, for touch tests.
    Rect rect;
    /// Whether the cover still catches the touches inside.
    bool isBlockRaycasts;
    /// These two are in screen pixels, for drawing.
    float cornerRadius;
    Rect hole;
};

/// The shader's three arrays. An entry is a hole, or an inverse corner that rounds the angle between two holes.
struct FillCoverMaterialData {
    explicit FillCoverMaterialData(std::size_t capacity);

    void Add(const Vec4& hole, const Vec4& inverseAndItsRadius, const Vec4& cornerFlags);
    std::string ToString() const;

    /// (x, y, width, height)
    std::vector<Vec4> holes;
    /// (1 for an inverse corner, radius, 0, 0)
    std::vector<Vec4> inverseAndRadius;
    /// Bottom left, bottom right, top left, top right: 1 where a hole is rounded, or an inverse corner is at work.
    std::vector<Vec4> corners;
    std::size_t count = 0;
};

/// Holes that share an edge merge into one outline. When room is short, inverse corners give way to holes.
FillCoverMaterialData GenerateMaterialData(std::span<const FillCoverHole> holes, std::size_t capacity);

}  // namespace calverin
