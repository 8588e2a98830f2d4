// A shader compiled for the device, in one of its variants.
#pragma once

#include <compare>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/gl/gl_handle.h"
#include "platform/render/material.h"

namespace platform {

/// Variants keep the common program as short as it can be, which is what software drivers are paid by.
struct ShaderVariant {
    bool textured = true;
    /// False when every vertex is white.
    bool tinted = true;
    /// Multiplies by the texture on unit 1.
    bool masked = false;
    bool mipmapped = false;

    auto operator<=>(const ShaderVariant&) const = default;
};

class GlProgram {
public:
    static constexpr GLuint kPositionAttribute = 0;
    static constexpr GLuint kUvAttribute = 1;
    static constexpr GLuint kColorAttribute = 2;

    /// Throws InvalidOperationException with the compiler's message.
    GlProgram(const Shader& shader, ShaderVariant variant);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use(PixelSize targetSize, const std::shared_ptr<const MaterialProperties>& properties);

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
        GLint arraySize;

        void Set(const MaterialProperties* properties) const;
    };

    void FindUniforms();

    GLuint _program;
    GLint _pixelsToClipLocation = -1;
    std::vector<Uniform> _uniforms;
    PixelSize _targetSize;
    std::shared_ptr<const MaterialProperties> _properties;
};

}  // namespace platform
