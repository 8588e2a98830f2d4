// Carries draw lists out with OpenGL ES 3.
#pragma once

#include <cstddef>
#include <memory>

#include "base/object.h"
#include "platform/render/bitmap.h"

namespace platform {

class DrawList;
class Texture;

/// Lives within one GL context, which must be current from its construction to its destruction. It uploads a texture
/// when a list first draws it, and frees the copy once the texture is gone.
class RenderDevice {
public:
    RenderDevice();
    ~RenderDevice();

    /// Draws into the window.
    void Present(const DrawList& list);
    /// Draws off screen, at any size, and reads the result back.
    Bitmap Capture(const DrawList& list);

    /// Uploads a picture as its first draw would, unless it is up at its revision already. A picture that the
    /// renderer does not take, as one larger than it takes, is drawn as one blank pixel, after an error line.
    void Upload(const Ref<Texture>& texture);
    /// The longest side of a picture that the renderer takes, as it tells.
    int largestTextureSide() const;
    /// From now on takes pictures of at most `side` pixels a side, as a renderer that takes no more would; never more
    /// than the renderer takes.
    void LimitTextureSide(int side);
    bool IsResident(const Texture& texture) const;

    /// How many draw calls the last picture took, with those of the render textures that it filled.
    std::size_t drawCallCount() const;
    std::size_t residentTextureCount() const;

private:
    class Backend;

    std::unique_ptr<Backend> _backend;
};

}  // namespace platform
