// The glyphs of one face as signed distance fields in one image. A distance field stays sharp at any size, and
// outlines and soft shadows are only other thresholds on it.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/text/font_face.h"

namespace platform {

/// Where a glyph's field lies. Both rectangles are empty for a blank.
struct AtlasGlyph {
    /// In ems from the pen, with `GlyphAtlas::kReach` of room round the shape.
    Rect bounds;
    /// In texels, which stay valid when the atlas grows.
    Rect texels;
};

class GlyphAtlas {
public:
    static constexpr int kWidth = 2048;
    static constexpr float kTexelsPerEm = 80;
    /// How far outside a shape its distance is known, in ems: the limit of an outline and its shadow's blur together.
    static constexpr float kReach = 0.25f;
    /// How far inside. A texel of 0 is `kReach` outside and one of 255 is `kDepth` inside.
    static constexpr float kDepth = 0.075f;

    explicit GlyphAtlas(std::shared_ptr<const FontFace> face) : _face(std::move(face)) {}

    /// Adds the glyph on first use.
    const AtlasGlyph& Find(GlyphId glyph);

    int height() const { return static_cast<int>(_texels.size()) / kWidth; }
    /// One byte a texel, the bottom row first.
    const std::vector<std::uint8_t>& texels() const { return _texels; }
    std::size_t glyphCount() const { return _glyphs.size(); }

private:
    AtlasGlyph Add(GlyphId glyph);
    Rect Allocate(int width, int height);

    std::shared_ptr<const FontFace> _face;
    std::unordered_map<GlyphId, AtlasGlyph> _glyphs;
    std::vector<std::uint8_t> _texels;
    int _shelfLeft = 0;
    int _shelfBottom = 0;
    int _shelfHeight = 0;
};

}  // namespace platform
