/*
 * Turns sprites and rectangles into vertices and indices, and provides the affine maps that place
 * them. A sprite is handled as two independent axes: each is cut into strips that pair a stretch
 * of position with a stretch of texture, and `Geometry::AddSprite` makes a quad of every pairing
 * of a row with a column. Trimming is settled within each strip, so the cutting can work in pixels
 * of the untrimmed picture.
 */
#include "platform/render/geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/render/sprite.h"

namespace platform {
namespace {

/// More tiles than this along one axis are stretched instead.
constexpr float kMostTiles = 256;

// May run backwards, in which case `length` is negative; a mirrored rectangle gives such
// positions.
struct Interval {
    float from;
    float to;

    float length() const { return to - from; }
};

/// A strip of a sprite along one axis, and where it goes.
struct Strip {
    Interval position;
    Interval uv;
};

/// One axis of a sprite, in pixels of the untrimmed picture.
struct SpriteAxis {
    float size;
    float firstBorder;
    float lastBorder;
    // The pixels that survived trimming, and below them the texture coordinates where they are
    // stored.
    Interval stored;
    Interval storedUv;

    /// Adds the part of `pixels` that survived trimming.
    void AddStrip(std::vector<Strip>& strips, Interval position, Interval pixels) const {
        // Trimmed pixels leave a gap rather than stretching the rest: with 10 to 90 stored of 100,
        // a strip of pixels 0 to 100 over positions 0 to 200 yields a quad from 20 to 180. The
        // test below also keeps `Map` from dividing by zero, as a non-empty overlap means that
        // both sources have length.
        const Interval kept{std::max(pixels.from, stored.from), std::min(pixels.to, stored.to)};
        if (kept.length() > 0 && position.length() != 0) {
            strips.push_back({Map(kept, pixels, position), Map(kept, stored, storedUv)});
        }
    }

    std::vector<Strip> Cut(Interval position, SpriteDrawMode mode, float unitsPerPixel) const {
        std::vector<Strip> strips;
        if (mode == SpriteDrawMode::Simple) {
            AddStrip(strips, position, {0, size});
            return strips;
        }
        const float borders = firstBorder + lastBorder;
        const float room = std::abs(position.length());
        // Borders of 20 and 20 pixels in a room of 30 units, at one unit per pixel, get the scale
        // 0.75 and take 15 units each. The sign follows the position, so that borders grow inwards
        // on a mirrored axis too. Without borders the division is never reached.
        const float borderScale =
            std::copysign(borders * unitsPerPixel > room ? room / borders : unitsPerPixel, position.length());
        const Interval middle{position.from + firstBorder * borderScale, position.to - lastBorder * borderScale};
        // Borders that meet leave nothing to stretch, so the pixel between them fills the middle.
        const Interval middlePixels = borders < size ? Interval{firstBorder, size - lastBorder}
                                                     : Interval{firstBorder - 0.5f, firstBorder + 0.5f};

        AddStrip(strips, {position.from, middle.from}, {0, firstBorder});
        if (mode == SpriteDrawMode::Tiled) {
            AddTiles(strips, middle, middlePixels, unitsPerPixel);
        } else {
            AddStrip(strips, middle, middlePixels);
        }
        AddStrip(strips, {middle.to, position.to}, {size - lastBorder, size});
        return strips;
    }

    void AddTiles(std::vector<Strip>& strips, Interval position, Interval pixels, float unitsPerPixel) const {
        // A length of 25 with tiles of 10 gives 2.5: two whole tiles, then one with a share of 0.5
        // that shows the first half of the pixels over the last 5 units. At the limit, each tile
        // takes 1/256 of the length.
        const float count = std::min(std::abs(position.length()) / (pixels.length() * unitsPerPixel), kMostTiles);
        for (float tile = 0; tile < count; ++tile) {
            const float share = std::min(count - tile, 1.f);
            AddStrip(strips, Map({tile, tile + share}, {0, count}, position), Map({0, share}, {0, 1}, pixels));
        }
    }

    // Carries `part` from `source` to `target` linearly; `source` must not have zero length.
    static Interval Map(Interval part, Interval source, Interval target) {
        return {std::lerp(target.from, target.to, (part.from - source.from) / source.length()),
                std::lerp(target.from, target.to, (part.to - source.from) / source.length())};
    }
};

}  // namespace

Affine Affine::From(const Mat4& matrix) {
    return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])};
}

Rect Affine::Apply(const Rect& rect) const {
    // The absolute values add up how far both edges reach along each pixel axis, so rotation and
    // mirroring need no look at the corners. The centre of the image is also the centre of its
    // box.
    const Vec2 size = glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height);
    return Rect::FromCenter(Apply(rect.center()), size);
}

Affine Affine::operator*(const Affine& inner) const {
    // Axes are directions and skip this map's origin; only the inner origin is a point and goes
    // through `Apply`.
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            Apply(inner.origin)};
}

std::array<Vertex, 4> QuadCorners(const Rect& rect, const Rect& uv, Color32 color) {
    return {{{{rect.x, rect.y}, {uv.x, uv.y}, color},
             {{rect.x, rect.yMax()}, {uv.x, uv.yMax()}, color},
             {{rect.xMax(), rect.yMax()}, {uv.xMax(), uv.yMax()}, color},
             {{rect.xMax(), rect.y}, {uv.xMax(), uv.y}, color}}};
}

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
}

void Geometry::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Taken before the insertion, so that it numbers the first new corner.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    for (const std::uint32_t corner : kQuadIndices) {
        indices.push_back(first + corner);
    }
}

void Geometry::AddQuad(const Rect& rect, const Rect& uv, Color32 color) {
    const auto [a, b, c, d] = QuadCorners(rect, uv, color);
    AddQuad(a, b, c, d);
}

void Geometry::AddSprite(const Sprite& sprite, const Rect& rect, SpriteDrawMode mode, float unitsPerPixel,
                         Color32 color) {
    const Rect uv = sprite.uvRect();
    const Vec2 trim = sprite.trimOffset();
    const SpriteBorder& border = sprite.border();
    const SpriteAxis across{
        sprite.size().x, border.left, border.right, {trim.x, trim.x + sprite.rect().width}, {uv.x, uv.xMax()}};
    const SpriteAxis up{
        sprite.size().y, border.bottom, border.top, {trim.y, trim.y + sprite.rect().height}, {uv.y, uv.yMax()}};

    // Columns are the same for every row and are cut once. A sliced sprite gives at most 9 quads,
    // a tiled one up to 258 strips each way.
    const std::vector<Strip> columns = across.Cut({rect.x, rect.xMax()}, mode, unitsPerPixel);
    for (const Strip& row : up.Cut({rect.y, rect.yMax()}, mode, unitsPerPixel)) {
        for (const Strip& column : columns) {
            AddQuad({{column.position.from, row.position.from}, {column.uv.from, row.uv.from}, color},
                    {{column.position.from, row.position.to}, {column.uv.from, row.uv.to}, color},
                    {{column.position.to, row.position.to}, {column.uv.to, row.uv.to}, color},
                    {{column.position.to, row.position.from}, {column.uv.to, row.uv.from}, color});
        }
    }
}

Rect Geometry::Bounds() const {
    if (vertices.empty()) {
        return {};
    }
    // Starting from a vertex instead of zero keeps the origin out of the box.
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return Rect::FromMinMax(low, high);
}

}  // namespace platform
