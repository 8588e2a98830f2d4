// Flat triangles on their way to a draw list, and the ways of laying a sprite over a rectangle.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/enum.h"
#include "base/math.h"
#include "platform/render/bitmap.h"

namespace platform {

class Sprite;

struct Vertex {
    Vec2 position{};
    Vec2 uv{};
    /// Straight alpha.
    Color32 color{};
};

/// The corners of `rect` in order around it, from the bottom left upwards.
std::array<Vertex, 4> QuadCorners(const Rect& rect, const Rect& uv, Color32 color = {});
inline constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 2, 3, 0};

/// A map of the plane: the images of the two unit vectors and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// What `matrix` does to the plane z = 0, seen along z.
    static Affine From(const Mat4& matrix);

    Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    /// The box around the image of `rect`.
    Rect Apply(const Rect& rect) const;
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const;
};

/// `Simple` stretches the whole picture. The others keep the size of its borders, and stretch the middle (`Sliced`) or
/// repeat it from the bottom left (`Tiled`).
NAMED_ENUM(SpriteDrawMode, Simple, Sliced, Tiled);

/// Triangles of one texture. Keep one and `Clear` it, to reuse its memory.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    bool empty() const { return indices.empty(); }
    void Clear();

    /// Four corners in order around the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void AddQuad(const Rect& rect, const Rect& uv, Color32 color = {});
    /// Lays the untrimmed sprite over `rect`. `unitsPerPixel` sizes borders and tiles; borders that do not fit shrink.
    void AddSprite(const Sprite& sprite, const Rect& rect, SpriteDrawMode mode = SpriteDrawMode::Simple,
                   float unitsPerPixel = 1, Color32 color = {});

    /// The box around the vertices; zero when there are none.
    Rect Bounds() const;
};

}  // namespace platform
