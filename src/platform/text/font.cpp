#include "platform/text/font.h"

#include <algorithm>

namespace platform {
namespace {

/// The distances go into the colour channels, since alpha would be multiplied into them. Rows that the atlas lacks
/// are far from every shape.
Bitmap AtlasPixels(const GlyphAtlas& atlas, PixelSize size) {
    Bitmap pixels(size);
    const std::uint8_t* texel = atlas.texels().data();
    for (int y = std::min(size.height, atlas.height()) - 1; y >= 0; --y) {
        Color32* row = pixels.Row(y);
        for (int x = 0; x < size.width; ++x, ++texel) {
            row[x] = {*texel, *texel, *texel, 255};
        }
    }
    return pixels;
}

}  // namespace

Font::Font(std::string fileBytes)
    : _face(std::make_shared<FontFace>(std::move(fileBytes))), _atlas(std::make_shared<GlyphAtlas>(_face)) {}

Ref<Font> Font::Decode(const AssetFile& file) {
    return Make<Font>(file.Read());
}

const Ref<Texture>& Font::AtlasTexture() {
    // Blanks alone take no room, and a texture needs some.
    const PixelSize size{GlyphAtlas::kWidth, std::max(_atlas->height(), 1)};
    if (!_texture || _texture->size() != size) {
        _texture = Make<Texture>(size, [atlas = _atlas, size] { return AtlasPixels(*atlas, size); });
    } else if (_glyphsInTexture != _atlas->glyphCount()) {
        _texture->Invalidate();
    }
    _glyphsInTexture = _atlas->glyphCount();
    return _texture;
}

}  // namespace platform
