/*
 * Builds sprites from whole pictures or from the JSON of an atlas, and works out where their
 * pixels lie in world units and in texture coordinates. Atlas entries are first turned from
 * top-left to bottom-left measures; the Sprite constructor then checks the layout, completes its
 * size and prepares the quad for drawing. SpriteAtlas::Decode loads the pages before the sprites,
 * because entries refer to pages by position.
 */
#include "platform/render/sprite.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/json.h"

namespace platform {
namespace {

Vec2 ReadAtlasPair(const Json& pair, Vec2 fallback) {
    return pair.isNull() ? fallback : Vec2(pair[0].AsFloat(), pair[1].AsFloat());
}

/// Turns the file's measures from the top into ours from the bottom.
SpriteLayout ReadSpriteLayout(const Json& entry, const Texture& page) {
    const Json& rect = entry["rect"];
    const Json& border = entry["border"];
    const Vec2 corner(rect[0].AsFloat(), rect[1].AsFloat());
    const Vec2 stored(rect[2].AsFloat(), rect[3].AsFloat());
    // Checked before the size is grown below, since that step can only make room to the right and
    // the bottom of the picture, not to the left or the top.
    const Vec2 offset = ReadAtlasPair(entry["offset"], {0, 0});
    if (offset.x < 0 || offset.y < 0) {
        throw FormatException("The trimmed pixels lie outside the sprite.");
    }
    // A size too small for the stored pixels grows to hold them, measured from the top as the offset is.
    const Vec2 size = glm::max(ReadAtlasPair(entry["size"], stored), offset + stored);
    // Both y values are flipped here. With a page 512 high, rect [2, 2, 90, 84], size 100 by 100
    // and offset [5, 10], the rect's y is 512 - 2 - 84 = 426 and the trim offset is (5, 100 - 10 -
    // 84) = (5, 6). The size must already be grown: a height of 80 would give -14, whereas the
    // grown 94 gives 0.
    return {.rect = {corner.x, static_cast<float>(page.height()) - corner.y - stored.y, stored.x, stored.y},
            .size = size,
            .trimOffset = {offset.x, size.y - offset.y - stored.y},
            .pivot = ReadAtlasPair(entry["pivot"], {0.5f, 0.5f}),
            .border = {border[0].FloatOr(0), border[1].FloatOr(0), border[2].FloatOr(0), border[3].FloatOr(0)},
            .pixelsPerUnit = entry["pixelsPerUnit"].FloatOr(kDefaultPixelsPerUnit)};
}

Ref<Sprite> ReadAtlasSprite(const Json& entry, const std::vector<Ref<Texture>>& pages) {
    const int page = entry["page"].IntOr(0);
    if (page < 0 || page >= std::ssize(pages)) {
        throw FormatException(fmt::format("There is no page {}", page));
    }
    const Ref<Texture>& texture = pages[static_cast<std::size_t>(page)];
    return Make<Sprite>(texture, ReadSpriteLayout(entry, *texture));
}

// The order has to match Sprite::triangles(), whose indices 0, 1, 2 and 2, 1, 3 split the
// rectangle along the diagonal from bottom left to top right.
std::array<Vec2, 4> CornersFromTopLeft(const Rect& rect) {
    return {{{rect.x, rect.yMax()}, rect.max(), rect.min(), {rect.xMax(), rect.y}}};
}

}  // namespace

// The layout's size stays zero here; the other constructor raises it to the size of the rect.
Sprite::Sprite(const Ref<Texture>& texture)
    : Sprite(texture, {.rect = Rect::FromMinMax({0, 0}, Require(texture, "texture")->size().ToVec2())}) {}

Sprite::Sprite(Ref<Texture> texture, const SpriteLayout& layout)
    : _texture(Require(std::move(texture), "texture")), _layout(layout) {
    // The rect may touch the page's edges but not cross them, and it must have an area, so the
    // texture coordinates stay within 0 to 1.
    const Vec2 page = _texture->size().ToVec2();
    if (rect().x < 0 || rect().y < 0 || rect().width <= 0 || rect().height <= 0 || rect().xMax() > page.x ||
        rect().yMax() > page.y) {
        throw ArgumentOutOfRangeException("rect", "The sprite does not lie on its texture.");
    }
    if (pixelsPerUnit() <= 0) {
        throw ArgumentOutOfRangeException("pixelsPerUnit", "The pixels per unit must be positive.");
    }
    // Slicing would reach past the sprite's pixels.
    const SpriteBorder& edges = border();
    if (std::min({edges.left, edges.bottom, edges.right, edges.top}) < 0) {
        throw ArgumentOutOfRangeException("border", "A border cannot be negative.");
    }
    // A layout without a size gets that of its stored pixels, plus any trim offset. This must come
    // before the quad, because trimmedBounds() multiplies the pivot by the size.
    _layout.size = glm::max(_layout.size, trimOffset() + rect().size());
    _quad = QuadCorners(trimmedBounds(), uvRect());
}

// The part is what follows "#" in the asset's name; without one the sprite covers the picture. A
// name that the atlas lacks gives an empty reference, not an exception.
Ref<Sprite> Sprite::Decode(const AssetFile& file) {
    if (file.part().empty()) {
        return Make<Sprite>(file.library().Require<Texture>(file.path()));
    }
    return file.library().Require<SpriteAtlas>(file.path())->Find(file.part());
}

Rect Sprite::bounds() const {
    const Vec2 units = size() / pixelsPerUnit();
    return Rect::FromMinMax(-pivot() * units, (1.f - pivot()) * units);
}

// The pivot is a fraction of the untrimmed size, so trimming does not shift the picture. With size
// 100 by 100, a centred pivot, trim offset (5, 6), 90 by 84 stored pixels and 100 pixels per unit,
// the rectangle runs from (-0.45, -0.44) to (0.45, 0.4).
Rect Sprite::trimmedBounds() const {
    const Vec2 corner = trimOffset() - pivot() * size();
    return Rect::FromMinMax(corner / pixelsPerUnit(), (corner + rect().size()) / pixelsPerUnit());
}

Rect Sprite::uvRect() const {
    const Vec2 page = _texture->size().ToVec2();
    return Rect::FromMinMax(rect().min() / page, rect().max() / page);
}

std::array<Vec2, 4> Sprite::vertices() const {
    return CornersFromTopLeft(trimmedBounds());
}

std::array<Vec2, 4> Sprite::uv() const {
    return CornersFromTopLeft(uvRect());
}

Ref<SpriteAtlas> SpriteAtlas::Decode(const AssetFile& file) {
    const Json atlas = Json::Parse(file.Read());
    std::vector<Ref<Texture>> pages;
    for (const Json& page : atlas["pages"].items()) {
        pages.push_back(file.library().Require<Texture>(page.AsString()));
    }

    SpritesByName sprites;
    for (const auto& [name, entry] : atlas["sprites"].members()) {
        // Assigning to the map would silently replace the earlier sprite.
        if (sprites.contains(name)) {
            throw FormatException(fmt::format("Sprite \"{}\" is named twice", name));
        }
        // Errors from the entry and from the Sprite constructor are thrown again with the sprite's
        // name, as their own messages do not say which entry is wrong. One bad entry fails the
        // whole atlas.
        try {
            sprites[name] = ReadAtlasSprite(entry, pages);
        } catch (const Exception& fault) {
            throw FormatException(fmt::format("Sprite \"{}\": {}", name, fault.message()));
        }
        sprites[name]->setName(name);
    }
    return Make<SpriteAtlas>(std::move(sprites));
}

// The map's transparent comparison lets a string_view be looked up without building a string.
Ref<Sprite> SpriteAtlas::Find(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

}  // namespace platform
