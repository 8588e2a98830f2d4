/*
 * Moves pictures between bitmaps, whose rows run from the top with colour not multiplied by alpha,
 * and GL textures, which hold premultiplied colour from the bottom row up. Upload and BindAsTarget
 * both allocate through Store, which remembers the size so that storage is reused while it stays
 * the same. New contents invalidate the smaller levels, and the next Bind that wants them builds
 * them again.
 */
#include "platform/render/gl/gl_texture.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <string_view>

namespace platform {
namespace {

// Below this level the sprites of an atlas run into each other.
constexpr GLint kSmallestMipmapLevel = 4;

/// Mesa's software driver has a fixed-point path, about twice as fast, that only blue-first pixels can take.
GLenum FastestPixelFormat() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") ? GL_BGRA_EXT : GL_RGBA;
}

// Divides with rounding: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap holds
// where a channel exceeds its alpha, and alpha 0 leaves nothing to divide by.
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

GlTexture::GlTexture() : _format(FastestPixelFormat()) {}

void GlTexture::Upload(Bitmap bitmap) {
    // Turned over and converted in place: a second copy of a large atlas would be as large again.
    const bool isBlueFirst = _format == GL_BGRA_EXT;
    bool isOpaque = true;
    const auto stored = [&](Color32 pixel) {
        if (pixel.a != 255) {
            pixel = pixel.Premultiplied();
            isOpaque = false;
        }
        return isBlueFirst ? Color32{pixel.b, pixel.g, pixel.r, pixel.a} : pixel;
    };
    const int width = bitmap.width();
    for (int top = 0, bottom = bitmap.height() - 1; top <= bottom; ++top, --bottom) {
        Color32* upper = bitmap.Row(top);
        Color32* lower = bitmap.Row(bottom);
        for (int x = 0; x < width; ++x) {
            const Color32 pixel = upper[x];
            upper[x] = stored(lower[x]);
            // In the middle row of an odd height both pointers meet, and the pixel just written
            // must not be converted a second time.
            lower[x] = top == bottom ? upper[x] : stored(pixel);
        }
    }
    Store(bitmap.size(), bitmap.Row(0));
    _isOpaque = isOpaque;
}

void GlTexture::BindAsTarget(PixelSize size) {
    if (size != _size) {
        Store(size, nullptr);
    }
    const bool isAttached = _framebuffer.has_value();
    // The framebuffer is made at first use and keeps its attachment: later sizes reallocate the
    // same texture name.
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
    // BindAsTarget passes null only for a new size, so this branch has pixels to copy.
    if (size == _size) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.width, size.height, _format, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(_format), size.width, size.height, 0, _format,
                     GL_UNSIGNED_BYTE, pixels);
    }
    _size = size;
    _hasMipmaps = false;
}

Bitmap ReadFramebuffer(PixelSize size) {
    Bitmap stored(size);
    // Red first whatever the texture's own format, and from the bottom row, which the loop below
    // turns over.
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, stored.Row(0));
    Bitmap picture(size);
    for (int y = 0; y < size.height; ++y) {
        std::transform(stored.Row(y), stored.Row(y) + size.width, picture.Row(size.height - 1 - y), Unpremultiplied);
    }
    return picture;
}

}  // namespace platform
