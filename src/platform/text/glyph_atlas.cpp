/*
 * Renders a glyph's outline into a distance field on its first lookup and packs it into an image
 * that grows by rows; later lookups return the stored entry. A field is sized from the outline,
 * must take every edge, and only then is encoded row by row into its place. Blank and refused
 * glyphs are stored too, so they are not tried again.
 */
#include "platform/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kReachTexels = GlyphAtlas::kReach * GlyphAtlas::kTexelsPerEm;
constexpr float kDepthTexels = GlyphAtlas::kDepth * GlyphAtlas::kTexelsPerEm;
constexpr int kAtlasGrowthRows = 256;
/// Some twenty-five times what the most intricate letter takes; a damaged font's glyph that would take more is left
/// blank.
constexpr double kMostTexelsMeasured = 2e7;

/// The exact distance from the centre of each texel to the nearest of a set of edges, and on which side it lies.
class DistanceField {
public:
    // Starting at the square of the reach makes a texel that no edge comes near encode as 0, or as
    // 255 inside the shape.
    DistanceField(int width, int height)
        : _width(width),
          _height(height),
          _squaredDistances(static_cast<std::size_t>(width * height), kReachTexels * kReachTexels),
          _windingSteps(_squaredDistances.size(), 0) {}

    void AddEdge(Vec2 from, Vec2 to) {
        MeasureDistances(from, to);
        RecordCrossings(from, to);
    }

    /// How many texels `AddEdge` looks at.
    double CostOf(Vec2 from, Vec2 to) const {
        const Box box = Around(from, to);
        return static_cast<double>(box.right - box.left) * (box.top - box.bottom);
    }

    // Adds up the steps from the left; a texel is inside where the winding is not zero. With 20
    // texels of reach and 6 of depth, a distance of 0 gives 196, 6 or more inside gives 255, and
    // 20 outside gives 0.
    void EncodeRow(int y, std::uint8_t* texels) const {
        int winding = 0;
        for (int x = 0; x < _width; ++x) {
            winding += _windingSteps[At(x, y)];
            const float distance = std::sqrt(_squaredDistances[At(x, y)]);
            const float depth = winding != 0 ? std::min(distance, kDepthTexels) : -distance;
            texels[x] = static_cast<std::uint8_t>(255 * (depth + kReachTexels) / (kReachTexels + kDepthTexels) + 0.5f);
        }
    }

private:
    std::size_t At(int x, int y) const { return static_cast<std::size_t>(y * _width + x); }

    /// The first texel whose centre is at or past a coordinate.
    static int TexelFrom(float coordinate, int limit) {
        // Texel 2 has its centre at 2.5, so 2.5 gives 2 and 2.6 gives 3. The limit itself can come
        // back, as the end of a half-open range.
        return std::clamp(static_cast<int>(std::ceil(coordinate - 0.5f)), 0, limit);
    }

    /// The texels within reach of an edge.
    struct Box {
        int left;
        int right;
        int bottom;
        int top;
    };

    Box Around(Vec2 from, Vec2 to) const {
        return {TexelFrom(std::min(from.x, to.x) - kReachTexels, _width),
                TexelFrom(std::max(from.x, to.x) + kReachTexels, _width),
                TexelFrom(std::min(from.y, to.y) - kReachTexels, _height),
                TexelFrom(std::max(from.y, to.y) + kReachTexels, _height)};
    }

    void MeasureDistances(Vec2 from, Vec2 to) {
        const float alongX = to.x - from.x;
        const float alongY = to.y - from.y;
        const float inverseSquaredLength = 1 / (alongX * alongX + alongY * alongY);
        const auto [left, right, bottom, top] = Around(from, to);
        for (int y = bottom; y < top; ++y) {
            float* row = &_squaredDistances[At(0, y)];
            const float offsetY = static_cast<float>(y) + 0.5f - from.y;
            for (int x = left; x < right; ++x) {
                const float offsetX = static_cast<float>(x) + 0.5f - from.x;
                // Held to the edge's ends: for an edge along (10, 0) and an offset of (12, 3), t
                // falls from 1.2 to 1 and the squared distance is 4 + 9 = 13.
                const float t = std::clamp((offsetX * alongX + offsetY * alongY) * inverseSquaredLength, 0.0f, 1.0f);
                const float awayX = offsetX - alongX * t;
                const float awayY = offsetY - alongY * t;
                row[x] = std::min(row[x], awayX * awayX + awayY * awayY);
            }
        }
    }

    // Takes the rows whose centres lie from the lower end up to, but not at, the upper one, so a
    // corner between two rising edges counts once. A level edge takes no row, which keeps the
    // division from meeting zero. An edge from (5, 2) up to (5, 6) adds 1 at texel 5 of rows 2 to
    // 5.
    void RecordCrossings(Vec2 from, Vec2 to) {
        const int top = TexelFrom(std::max(from.y, to.y), _height);
        for (int y = TexelFrom(std::min(from.y, to.y), _height); y < top; ++y) {
            const float t = (static_cast<float>(y) + 0.5f - from.y) / (to.y - from.y);
            const int x = TexelFrom(from.x + (to.x - from.x) * t, _width - 1);
            _windingSteps[At(x, y)] += to.y > from.y ? 1 : -1;
        }
    }

    int _width;
    int _height;
    std::vector<float> _squaredDistances;
    std::vector<int> _windingSteps;
};

}  // namespace

const AtlasGlyph& GlyphAtlas::Find(GlyphId glyph) {
    const auto known = _glyphs.find(glyph);
    return known != _glyphs.end() ? known->second : _glyphs.emplace(glyph, Add(glyph)).first->second;
}

AtlasGlyph GlyphAtlas::Add(GlyphId glyph) {
    const std::vector<OutlineEdge> outline = _face->Outline(glyph);
    if (outline.empty()) {
        return {};
    }

    Vec2 low = outline.front().from;
    Vec2 high = low;
    for (const OutlineEdge& edge : outline) {
        low = glm::min(low, edge.to);
        high = glm::max(high, edge.to);
    }
    // Rounded out to whole texels: a shape from 0.0625 to 0.5625 ems spans 5 to 45, so with the
    // reach its origin is -15 and its size 80.
    const Vec2 origin = glm::floor(low * kTexelsPerEm) - kReachTexels;
    const Vec2 size = glm::ceil(high * kTexelsPerEm) + kReachTexels - origin;
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);

    DistanceField field(width, height);
    double cost = 0;
    for (const OutlineEdge& edge : outline) {
        cost += field.CostOf(edge.from * kTexelsPerEm - origin, edge.to * kTexelsPerEm - origin);
    }
    if (cost > kMostTexelsMeasured) {
        return {};
    }
    for (const OutlineEdge& edge : outline) {
        field.AddEdge(edge.from * kTexelsPerEm - origin, edge.to * kTexelsPerEm - origin);
    }
    // Allotted only once the glyph is accepted, and before the texels' address is taken, since
    // growing the image can move them.
    const Rect place = Allocate(width, height);
    for (int y = 0; y < height; ++y) {
        field.EncodeRow(y, _texels.data() + (static_cast<int>(place.y) + y) * kWidth + static_cast<int>(place.x));
    }
    return {{origin.x / kTexelsPerEm, origin.y / kTexelsPerEm, size.x / kTexelsPerEm, size.y / kTexelsPerEm}, place};
}

Rect GlyphAtlas::Allocate(int width, int height) {
    // Glyphs stand side by side on shelves, each as high as its tallest glyph. At 2000 of 2048
    // texels, one 80 wide starts a new shelf above.
    if (_shelfLeft + width > kWidth) {
        _shelfBottom += _shelfHeight;
        _shelfLeft = 0;
        _shelfHeight = 0;
    }
    _shelfHeight = std::max(_shelfHeight, height);
    while (this->height() < _shelfBottom + _shelfHeight) {
        _texels.resize(_texels.size() + kWidth * kAtlasGrowthRows);
    }
    const Rect place{static_cast<float>(_shelfLeft), static_cast<float>(_shelfBottom), static_cast<float>(width),
                     static_cast<float>(height)};
    _shelfLeft += width;
    return place;
}

}  // namespace platform
