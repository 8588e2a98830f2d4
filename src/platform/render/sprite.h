// Named regions of textures, and the atlases that list them.
//
// A sprite loads from "Icons.atlas#Coins", or from a picture file, which it then covers whole. An atlas file is JSON:
//
//   {"pages": ["Assets/BundlesContent/Icons/Icons.0.png"],   asset paths of PNG or JPEG files
//    "sprites": {
//      "Coins": {"page": 0,                 default 0
//                "rect": [2, 2, 90, 84],    x, y, width, height of the trimmed pixels on the page, from its TOP left
//                "size": [100, 100],        the picture before trimming; default: the size of `rect`
//                "offset": [5, 10],         the trimmed pixels within that picture, from its TOP left; default 0, 0
//                "pivot": [0.5, 0.5],       fractions of `size` from the BOTTOM left; default the centre
//                "border": [0, 0, 0, 0],    left, bottom, right, top in pixels of `size`, for slicing; default none
//                "pixelsPerUnit": 100}}}    default 100
//
// Pages have straight alpha. Leave at least 4 pixels between sprites, and repeat each sprite's edge pixels 2 pixels
// outwards, so that filtering and tiling never pick up a neighbour.
#pragma once

#include <array>
#include <map>
#include <string>

#include "base/math.h"
#include "platform/render/geometry.h"
#include "platform/render/texture.h"

namespace platform {

inline constexpr float kDefaultPixelsPerUnit = 100;

/// The rim of a sprite that keeps its size when the sprite is sliced or tiled, in pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// Where a sprite lies. All in pixels from the bottom left, but the pivot, which is a fraction of `size`.
struct SpriteLayout {
    Rect rect;
    /// Zero when nothing was trimmed.
    Vec2 size{};
    Vec2 trimOffset{};
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border{};
    float pixelsPerUnit = kDefaultPixelsPerUnit;
};

class Sprite final : public Asset {
public:
    /// Covers the whole texture, with the pivot at its centre.
    explicit Sprite(const Ref<Texture>& texture);
    Sprite(Ref<Texture> texture, const SpriteLayout& layout);

    static Ref<Sprite> Decode(const AssetFile& file);

    const Ref<Texture>& texture() const { return _texture; }
    /// The stored (trimmed) pixels on the texture.
    const Rect& rect() const { return _layout.rect; }
    /// In pixels, before trimming: the size that layout and slicing see.
    Vec2 size() const { return _layout.size; }
    Vec2 trimOffset() const { return _layout.trimOffset; }
    Vec2 pivot() const { return _layout.pivot; }
    const SpriteBorder& border() const { return _layout.border; }
    float pixelsPerUnit() const { return _layout.pixelsPerUnit; }

    /// The untrimmed picture around its pivot, in world units.
    Rect bounds() const;
    /// The stored pixels around the pivot, in world units.
    Rect trimmedBounds() const;
    /// `rect` in texture coordinates.
    Rect uvRect() const;

    /// `trimmedBounds` with `uvRect`, ready to draw.
    const std::array<Vertex, 4>& quad() const { return _quad; }

    /// The corners of `trimmedBounds`: top left, top right, bottom left, bottom right.
    std::array<Vec2, 4> vertices() const;
    /// The corners of `uvRect`, in the same order.
    std::array<Vec2, 4> uv() const;
    static constexpr std::array<int, 6> triangles() { return {0, 1, 2, 2, 1, 3}; }

private:
    Ref<Texture> _texture;
    SpriteLayout _layout;
    std::array<Vertex, 4> _quad;
};

class SpriteAtlas final : public Asset {
public:
    using SpritesByName = std::map<std::string, Ref<Sprite>, std::less<>>;

    explicit SpriteAtlas(SpritesByName sprites) : _sprites(std::move(sprites)) {}
    static Ref<SpriteAtlas> Decode(const AssetFile& file);

    const SpritesByName& sprites() const { return _sprites; }
    /// Empty when there is no such sprite.
    Ref<Sprite> Find(std::string_view name) const;

private:
    SpritesByName _sprites;
};

}  // namespace platform
