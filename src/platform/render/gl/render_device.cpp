/*
 * Draws lists of batches with GL, keeping a copy of each texture in use, a program for each shader
 * variant and a mask texture for each depth. A picture starts in DrawPicture, which drops the
 * copies of textures that are gone, and goes on to Execute: it makes the textures resident, fills
 * the buffers, clears the target and draws batch by batch. Filling a render texture runs Execute
 * again for its recording, nested in the outer run. Colour is premultiplied, in clearing and in
 * blending alike.
 */
#include "platform/render/render_device.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>
#include <utility>

#include "base/console.h"
#include "platform/render/draw_list.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/gl_texture.h"

namespace platform {
namespace {

void ConfigureSampler(const GlSampler& sampler, GLint minificationFilter) {
    glSamplerParameteri(sampler.name(), GL_TEXTURE_MIN_FILTER, minificationFilter);
    glSamplerParameteri(sampler.name(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler.name(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler.name(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Takes its data from the buffer bound to GL_ARRAY_BUFFER at the time of the call, so the vertex
// buffer must be bound first. Types other than float are normalised: a colour byte of 255 reaches
// the shader as 1.0.
void DescribeVertexAttribute(GLuint attribute, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

template <class T>
void FillBuffer(GLenum binding, const std::vector<T>& items) {
    glBufferData(binding, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

/// How the log names a picture that no file gives.
const std::string kUnnamedPicture = "a picture";

void SetCapability(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

// GL counts scissor rows from the bottom, as the rectangle does. The test is off when the area
// covers the target. Clears obey it as draws do, so callers confine before they clear.
void ConfineTo(const PixelRect& area, PixelSize targetSize) {
    SetCapability(GL_SCISSOR_TEST, area != PixelRect::Covering(targetSize));
    glScissor(area.left, area.bottom, area.right - area.left, area.top - area.bottom);
}

// Premultiplied as the textures are: red 1 at alpha 0.5 clears to 0.5.
void ClearTo(const Color& color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

class RenderDevice::Backend {
public:
    Backend();

    /// Draws one picture into `target`, or into the window when there is none.
    void DrawPicture(const DrawList& list, GlTexture* target);

    std::size_t drawCallCount() const { return _drawCallCount; }
    std::size_t residentTextureCount() const { return _residents.size(); }
    bool IsResident(const Texture& texture) const;
    GlTexture& MakeResident(const Ref<Texture>& texture);
    int largestTextureSide() const { return _largestTextureSide; }
    // Only later fills are measured against the limit; copies already up stay until their revision
    // changes.
    void LimitTextureSide(int side) { _largestTextureSide = std::clamp(side, 1, _rendererTextureSide); }

private:
    // The copy of one texture. The reference is weak, so a copy never keeps its texture alive, and
    // DrawPicture drops it afterwards.
    struct Resident {
        Weak<Texture> source;
        // Empty until the first fill, so it differs from any revision.
        std::optional<unsigned> revision;
        GlTexture texture;
        /// Once told, a refusal is not told again for a later picture of the texture, as the next frame of a video.
        bool isRefusalTold = false;
    };

    void Execute(const DrawList& list, GlTexture* target);
    /// Puts the picture up, or else one blank pixel after an error line that tells why.
    void Fill(const Texture& texture, Resident& resident);
    void BindTarget(const DrawBatch& batch, GlTexture* target, PixelSize size);
    void DrawTriangles(const DrawBatch& batch, PixelSize targetSize);
    GlTexture& Mask(int depth);

    GlVertexArray _vertexArray;
    GlBuffer _vertexBuffer;
    GlBuffer _indexBuffer;
    GlSampler _bilinear;
    GlSampler _trilinear;
    GlTexture _white;
    /// Masks are textures rather than a stencil, which gives them soft edges and asks nothing of the window.
    std::deque<GlTexture> _masks;
    // Keyed by the address of the source, not by its text, so the source must stay in place while
    // the backend lives.
    std::map<std::pair<const char*, ShaderVariant>, GlProgram> _programs;
    std::unordered_map<ObjectId, Resident> _residents;
    std::size_t _drawCallCount = 0;
    int _rendererTextureSide = 0;
    int _largestTextureSide = 0;
};

RenderDevice::Backend::Backend() {
    glBindVertexArray(_vertexArray.name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.name());
    // This binding belongs to the vertex array, which must therefore be bound already; DrawPicture
    // gets it back with the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.name());
    DescribeVertexAttribute(GlProgram::kPositionAttribute, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeVertexAttribute(GlProgram::kUvAttribute, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeVertexAttribute(GlProgram::kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    ConfigureSampler(_bilinear, GL_LINEAR);
    ConfigureSampler(_trilinear, GL_LINEAR_MIPMAP_LINEAR);
    // Unit 1 serves only masks, which are bound without smaller levels, so its sampler is set
    // once. DrawTriangles chooses that of unit 0 for each batch.
    glBindSampler(1, _bilinear.name());
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    _white.Upload(Bitmap({1, 1}, Color32{}));
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_rendererTextureSide);
    _largestTextureSide = _rendererTextureSide;
}

void RenderDevice::Backend::DrawPicture(const DrawList& list, GlTexture* target) {
    // Goes by the weak references, so the GL copy of a dead texture lives until the next picture.
    std::erase_if(_residents, [](const auto& entry) { return !entry.second.source; });
    _drawCallCount = 0;
    glBindVertexArray(_vertexArray.name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.name());
    Execute(list, target);
}

void RenderDevice::Backend::Execute(const DrawList& list, GlTexture* target) {
    // Render textures are filled through this same function, so all must be ready before the buffers are.
    for (const DrawBatch& batch : list.batches()) {
        MakeResident(batch.texture);
    }
    FillBuffer(GL_ARRAY_BUFFER, list.vertices());
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, list.indices());

    const PixelSize size = list.size();
    glViewport(0, 0, size.width, size.height);
    BindTarget({}, target, size);
    ConfineTo(PixelRect::Covering(size), size);
    ClearTo(list.background());
    for (const DrawBatch& batch : list.batches()) {
        BindTarget(batch, target, size);
        // The clear touches this area alone; the rest of the bound target keeps its contents.
        if (batch.maskArea) {
            ConfineTo(*batch.maskArea, size);
            ClearTo(Color::Clear());
        }
        DrawTriangles(batch, size);
    }
}

void RenderDevice::Backend::BindTarget(const DrawBatch& batch, GlTexture* target, PixelSize size) {
    if (batch.shapesMask) {
        // A mask inside another is shaped one level deeper than the one it reads: at depth 1 it
        // draws into Mask(2) while DrawTriangles samples Mask(1), so no mask is read and written
        // at once.
        Mask(batch.maskDepth + 1).BindAsTarget(size);
    } else if (target) {
        target->BindAsTarget(size);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

void RenderDevice::Backend::DrawTriangles(const DrawBatch& batch, PixelSize targetSize) {
    const ShaderVariant variant{.textured = static_cast<bool>(batch.texture),
                                .tinted = batch.isTinted,
                                .masked = batch.maskDepth > 0,
                                .mipmapped = batch.minifies};
    GlProgram& program =
        _programs.try_emplace({batch.shader->source.data(), variant}, *batch.shader, variant).first->second;
    program.Use(targetSize, batch.properties);

    if (variant.masked) {
        Mask(batch.maskDepth).Bind(GL_TEXTURE1);
    }
    // Up already since the first loop of Execute, so this is a lookup, which yields the white
    // texture when the batch has none.
    GlTexture& texture = MakeResident(batch.texture);
    texture.Bind(GL_TEXTURE0, variant.mipmapped);
    glBindSampler(0, (variant.mipmapped ? _trilinear : _bilinear).name());

    // Blending may be skipped only if each source of transparency is ruled out: texture, shader,
    // vertices and mask.
    const bool isOpaque =
        texture.isOpaque() && batch.shader->keepsOpacity && !batch.hasTranslucentVertices && !variant.masked;
    SetCapability(GL_BLEND, !isOpaque);
    ConfineTo(batch.clip, targetSize);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
    ++_drawCallCount;
}

GlTexture& RenderDevice::Backend::MakeResident(const Ref<Texture>& texture) {
    if (!texture) {
        return _white;
    }
    // This reference stays valid when a nested fill adds entries, even if the map rehashes.
    Resident& resident = _residents[texture->objectId()];
    if (resident.revision != texture->revision()) {
        resident.source = texture;
        // Noted before the fill, so a recording that draws its own texture finds it up to date and
        // does not recurse.
        resident.revision = texture->revision();
        Fill(*texture, resident);
    }
    return resident.texture;
}

void RenderDevice::Backend::Fill(const Texture& texture, Resident& resident) {
    const PixelSize size = texture.size();
    const std::string& name = texture.source().empty() ? kUnnamedPicture : texture.source();
    std::string refusal;
    if (std::max(size.width, size.height) > _largestTextureSide) {
        refusal = fmt::format("it is {} x {} pixels, and the renderer takes at most {} a side", size.width, size.height,
                              _largestTextureSide);
    } else if (const DrawList* recording = texture.recording()) {
        // Uses the same buffers and masks as the outer list, and its draws count toward the same
        // picture.
        Execute(*recording, &resident.texture);
    } else if (Bitmap pixels = texture.ProducePixels(); pixels.size() == resident.texture.size()) {
        // Into the storage that it has, as each picture of a video goes: nothing there for the renderer to refuse.
        resident.texture.Upload(std::move(pixels));
    } else {
        // What an earlier call left is not this upload's to tell; GL keeps at most one error of each kind.
        for (int kind = 0; kind < 8 && glGetError() != GL_NO_ERROR; ++kind) {
        }
        resident.texture.Upload(std::move(pixels));
        if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
            refusal = fmt::format("the renderer refused it (GL error 0x{:04X})", error);
        }
    }
    if (refusal.empty()) {
        return;
    }
    if (!std::exchange(resident.isRefusalTold, true)) {
        Console::Error(fmt::format("Cannot show {}: {}", name, refusal));
    }
    // The revision stays noted, so the picture is not tried again until it changes.
    resident.texture.Upload(Bitmap({1, 1}));
}

bool RenderDevice::Backend::IsResident(const Texture& texture) const {
    const auto found = _residents.find(texture.objectId());
    return found != _residents.end() && found->second.source && found->second.revision == texture.revision();
}

// Depth counts from 1. Masks are added as needed, and a deque does not move the ones it has, so
// references to them stay valid.
GlTexture& RenderDevice::Backend::Mask(int depth) {
    while (std::ssize(_masks) < depth) {
        _masks.emplace_back();
    }
    return _masks[static_cast<std::size_t>(depth - 1)];
}

RenderDevice::RenderDevice() : _backend(std::make_unique<Backend>()) {}

RenderDevice::~RenderDevice() = default;

void RenderDevice::Present(const DrawList& list) {
    _backend->DrawPicture(list, nullptr);
}

Bitmap RenderDevice::Capture(const DrawList& list) {
    GlTexture target;
    _backend->DrawPicture(list, &target);
    // A last batch that shapes a mask leaves that mask bound, so the target is bound again. Its
    // size is unchanged, so its pixels survive.
    target.BindAsTarget(list.size());
    return ReadFramebuffer(list.size());
}

void RenderDevice::Upload(const Ref<Texture>& texture) {
    _backend->MakeResident(texture);
}

bool RenderDevice::IsResident(const Texture& texture) const {
    return _backend->IsResident(texture);
}

int RenderDevice::largestTextureSide() const {
    return _backend->largestTextureSide();
}

void RenderDevice::LimitTextureSide(int side) {
    _backend->LimitTextureSide(side);
}

std::size_t RenderDevice::drawCallCount() const {
    return _backend->drawCallCount();
}

std::size_t RenderDevice::residentTextureCount() const {
    return _backend->residentTextureCount();
}

}  // namespace platform
