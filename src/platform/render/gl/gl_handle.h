// Ownership of OpenGL objects. Each must die while the context that made it is current.
#pragma once

#include <GLES3/gl3.h>

namespace platform {

template <auto Generate, auto Delete>
class GlHandle {
public:
    GlHandle() { Generate(1, &_name); }
    ~GlHandle() { Delete(1, &_name); }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;

    GLuint name() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlHandle<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlHandle<glGenFramebuffers, glDeleteFramebuffers>;
using GlSampler = GlHandle<glGenSamplers, glDeleteSamplers>;
using GlTextureHandle = GlHandle<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlHandle<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace platform
