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

    /// Uploads a picture as its first draw would, unless it is up at its revision already.
    void Upload(const Ref<Texture>& texture);
    bool IsResident(const Texture& texture) const;

    /// How many draw calls the last picture took, with those of the render textures that it filled.
    std::size_t drawCallCount() const;
    std::size_t residentTextureCount() const;

private:
    class Backend;

    std::unique_ptr<Backend> _backend;
};

}  // namespace platform
