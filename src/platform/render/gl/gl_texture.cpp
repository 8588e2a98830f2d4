#include "platform/render/gl/gl_texture.h"

#include <algorithm>

namespace platform {
namespace {

// Below this level the sprites of an atlas run into each other.
constexpr GLint kSmallestMipmapLevel = 4;

Color32 Unpremultiplied(Color32 pixel) {
    if (pixel.a == 0 || pixel.a == 255) {
        return pixel;
    }
    const auto divide = [alpha = pixel.a](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
    };
    return {divide(pixel.r), divide(pixel.g), divide(pixel.b), pixel.a};
}

}  // namespace

void GlTexture::Upload(const Bitmap& bitmap) {
    Bitmap stored(bitmap.size());
    bool isOpaque = true;
    for (int y = 0; y < bitmap.height(); ++y) {
        const Color32* from = bitmap.Row(y);
        const Color32* end = from + bitmap.width();
        Color32* to = stored.Row(bitmap.height() - 1 - y);
        if (std::all_of(from, end, [](Color32 pixel) { return pixel.a == 255; })) {
            std::copy(from, end, to);
        } else {
            std::transform(from, end, to, [](Color32 pixel) { return pixel.Premultiplied(); });
            isOpaque = false;
        }
    }
    Store(stored.size(), stored.Row(0));
    _isOpaque = isOpaque;
}

void GlTexture::BindAsTarget(PixelSize size) {
    if (size != _size) {
        Store(size, nullptr);
    }
    const bool isAttached = _framebuffer.has_value();
    glBindFramebuffer(GL_FRAMEBUFFER, isAttached ? _framebuffer->name() : _framebuffer.emplace().name());
    if (!isAttached) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.name(), 0);
    }
    _isOpaque = false;
    _hasMipmaps = false;
}

void GlTexture::Bind(GLenum unit, bool withMipmaps) {
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, _texture.name());
    if (withMipmaps && !_hasMipmaps) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipmapLevel);
        glGenerateMipmap(GL_TEXTURE_2D);
        _hasMipmaps = true;
    }
}

void GlTexture::Store(PixelSize size, const Color32* pixels) {
    Bind(GL_TEXTURE0);
    if (size == _size) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    _size = size;
    _hasMipmaps = false;
}

Bitmap ReadFramebuffer(PixelSize size) {
    Bitmap stored(size);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, stored.Row(0));
    Bitmap picture(size);
    for (int y = 0; y < size.height; ++y) {
        std::transform(stored.Row(y), stored.Row(y) + size.width, picture.Row(size.height - 1 - y), Unpremultiplied);
    }
    return picture;
}

}  // namespace platform
