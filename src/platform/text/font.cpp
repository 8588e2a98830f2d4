#include "platform/text/font.h"

namespace platform {
namespace {

/// The distances go into the colour channels, since alpha would be multiplied into them.
Bitmap AtlasPixels(const GlyphAtlas& atlas, PixelSize size) {
    Bitmap pixels(size);
    const std::uint8_t* texel = atlas.texels().data();
    for (int y = size.height - 1; y >= 0; --y) {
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
    const PixelSize size{GlyphAtlas::kWidth, _atlas->height()};
    if (!_texture || _texture->size() != size) {
        _texture = Make<Texture>(size, [atlas = _atlas, size] { return AtlasPixels(*atlas, size); });
    } else if (_glyphsInTexture != _atlas->glyphCount()) {
        _texture->Invalidate();
    }
    _glyphsInTexture = _atlas->glyphCount();
    return _texture;
}

}  // namespace platform
