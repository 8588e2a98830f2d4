// A texture in graphics memory: premultiplied, rows from the bottom.
#pragma once

#include <optional>

#include "platform/render/bitmap.h"
#include "platform/render/gl/gl_handle.h"

namespace platform {

class GlTexture {
public:
    GlTexture();

    void Upload(Bitmap bitmap);
    /// Makes it the target of drawing. Its contents are undefined after a change of size.
    void BindAsTarget(PixelSize size);
    /// Smaller levels are built the first time that they are wanted.
    void Bind(GLenum unit, bool withMipmaps = false);

    bool isOpaque() const { return _isOpaque; }
    /// Of the storage that it has, which an upload of another size replaces.
    PixelSize size() const { return _size; }

private:
    void Store(PixelSize size, const Color32* pixels);

    GLenum _format;
    GlTextureHandle _texture;
    std::optional<GlFramebuffer> _framebuffer;
    PixelSize _size;
    bool _isOpaque = false;
    bool _hasMipmaps = false;
};

/// The pixels of the bound framebuffer.
Bitmap ReadFramebuffer(PixelSize size);

}  // namespace platform
