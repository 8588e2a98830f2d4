/*
 * Builds an OpenGL program from a material shader and a variant, and feeds it its uniforms. The
 * shader supplies only `Shade`; a shared frame around it handles tint, texture sampling and
 * masking, switched by macros. The constructor compiles, links and lists the uniforms that
 * materials may set, and `Use` then makes the program current and uploads just what differs from
 * its last use.
 */
#include "platform/render/gl/gl_program.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/exceptions.h"
#include "platform/render/draw_list.h"

namespace platform {
namespace {

// vColor must be declared before vUv in both stages: the fast path of Mesa 22's software driver tints by whichever
// comes first.
constexpr std::string_view kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uPixelsToClip;
out vec4 vColor;
out vec2 vUv;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition * uPixelsToClip - 1.0, 0.0, 1.0);
})";

// The bias delays the smaller levels until the draw list would ask for them, so that a sprite looks the same whether
// or not a far smaller one shares its batch. The samplers are highp because the conversions that the default precision
// brings keep a program off the software driver's fast path.
constexpr std::string_view kFragmentFrame = R"(
precision highp float;
uniform highp sampler2D _MainTex;
uniform highp sampler2D uMask;
#if TINTED
in vec4 vColor;
#else
const vec4 vColor = vec4(1.0);
#endif
in vec2 vUv;
out vec4 fragColor;

const float DETAIL_BIAS = -log2(MINIFICATION_LIMIT);

vec4 SampleMain(vec2 uv) {
#if !TEXTURED
    return vec4(1.0);
#elif MIPMAPPED
    return texture(_MainTex, uv, DETAIL_BIAS);
#else
    return texture(_MainTex, uv);
#endif
}

vec4 Shade();

void main() {
    fragColor = Shade();
#if MASKED
    fragColor *= texelFetch(uMask, ivec2(gl_FragCoord.xy), 0).a;
#endif
}
)";

// The version line has to come first and the macros before the frame that tests them; the shader
// comes last and defines the `Shade` that the frame declares. `{:f}` writes the limit with a
// decimal point, as GLSL ES does not turn integers into floats. A limit of 1.7 makes the bias
// about -0.77.
std::string FragmentSource(const Shader& shader, ShaderVariant variant) {
    return fmt::format(
        "#version 300 es\n#define TEXTURED {:d}\n#define TINTED {:d}\n#define MASKED {:d}\n#define MIPMAPPED {:d}\n"
        "#define MINIFICATION_LIMIT {:f}\n{}{}",
        variant.textured, variant.tinted, variant.masked, variant.mipmapped, kMinificationLimit, kFragmentFrame,
        shader.source);
}

/// Returns the compiler's messages.
std::string AttachStage(GLuint program, GLenum stage, std::string_view source) {
    const GLuint compiled = glCreateShader(stage);
    const char* text = source.data();
    // The length is passed along because a string view need not end in a null character.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(compiled, 1, &text, &length);
    glCompileShader(compiled);
    std::array<char, 1024> messages{};
    glGetShaderInfoLog(compiled, messages.size(), nullptr, messages.data());
    glAttachShader(program, compiled);
    // Only marks the shader: it lives on while attached and goes with the program.
    glDeleteShader(compiled);
    return messages.data();
}

}  // namespace

GlProgram::GlProgram(const Shader& shader, ShaderVariant variant) : _program(glCreateProgram()) {
    std::string messages = AttachStage(_program, GL_VERTEX_SHADER, kVertexSource);
    messages += AttachStage(_program, GL_FRAGMENT_SHADER, FragmentSource(shader, variant));
    glLinkProgram(_program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    // A stage that failed to compile makes linking fail, so this one check covers both stages, and
    // the messages gathered above tell why.
    if (isLinked != GL_TRUE) {
        // The destructor does not run for an object whose constructor throws.
        glDeleteProgram(_program);
        throw InvalidOperationException(fmt::format("Shader \"{}\" does not compile: {}", shader.name, messages));
    }
    FindUniforms();
}

GlProgram::~GlProgram() {
    glDeleteProgram(_program);
}

void GlProgram::FindUniforms() {
    // `glUniform1i` writes to the program in use. The mask is read from texture unit 1, while
    // `_MainTex` keeps the initial unit 0. In a variant without a mask the location is -1, which
    // OpenGL ignores.
    glUseProgram(_program);
    glUniform1i(glGetUniformLocation(_program, "uMask"), 1);
    _pixelsToClipLocation = glGetUniformLocation(_program, "uPixelsToClip");

    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        Uniform uniform{};
        glGetActiveUniform(_program, static_cast<GLuint>(index), name.size(), nullptr, &uniform.arraySize,
                           &uniform.type, name.data());
        uniform.location = glGetUniformLocation(_program, name.data());
        // OpenGL reports an array as `name[0]`. The location is looked up by that full name, but
        // the part from the bracket on is dropped for finding the material's property.
        uniform.name.assign(name.data(), std::find(name.begin(), std::find(name.begin(), name.end(), '\0'), '['));
        if (uniform.type != GL_SAMPLER_2D && uniform.location != _pixelsToClipLocation) {
            _uniforms.push_back(std::move(uniform));
        }
    }
}

void GlProgram::Use(PixelSize targetSize, const std::shared_ptr<const MaterialProperties>& properties) {
    glUseProgram(_program);
    if (targetSize != _targetSize) {
        _targetSize = targetSize;
        // With the vertex shader's `- 1.0`, pixel 0 maps to -1 and the far edge to 1. Uniforms
        // belong to the program and outlast a switch to another, so an unchanged size needs no
        // upload.
        glUniform2f(_pixelsToClipLocation, 2.f / static_cast<float>(targetSize.width),
                    2.f / static_cast<float>(targetSize.height));
    }
    // Compares pointers, not contents, so new values must arrive in a new object. Holding the old
    // one keeps its address from being reused for another.
    if (properties != _properties) {
        _properties = properties;
        for (const Uniform& uniform : _uniforms) {
            uniform.Set(properties.get());
        }
    }
}

void GlProgram::Uniform::Set(const MaterialProperties* properties) const {
    const std::span<const float> given = FindProperty(properties, name);
    std::vector<float> values(given.begin(), given.end());
    // Four floats per element suffice for the widest type handled here, so an upload never reads
    // past the end. Missing values become zero and surplus ones are cut off.
    values.resize(static_cast<std::size_t>(arraySize) * 4);
    switch (type) {
        case GL_INT:
        case GL_BOOL:
            return glUniform1i(location, static_cast<GLint>(values.front()));
        case GL_FLOAT:
            return glUniform1fv(location, arraySize, values.data());
        case GL_FLOAT_VEC2:
            return glUniform2fv(location, arraySize, values.data());
        case GL_FLOAT_VEC3:
            return glUniform3fv(location, arraySize, values.data());
        default:
            return glUniform4fv(location, arraySize, values.data());
    }
}

}  // namespace platform
