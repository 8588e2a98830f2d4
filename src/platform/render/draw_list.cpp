#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/exceptions.h"
#include "platform/render/sprite.h"

namespace platform {
namespace {

/// The pixels of `clip` whose centres lie between `low` and `high`: all that a shape in that box can touch.
PixelRect PixelsWithin(Vec2 low, Vec2 high, const PixelRect& clip) {
    // In this order of arguments a NaN gives `first`.
    const auto snap = [](float edge, int first, int last) {
        return static_cast<int>(std::min(std::max(static_cast<float>(first), edge), static_cast<float>(last)));
    };
    constexpr float kRoundingSlack = 0.01f;
    low += 0.5f - kRoundingSlack;
    high += 0.5f + kRoundingSlack;
    return {snap(low.x, clip.left, clip.right), snap(low.y, clip.bottom, clip.top), snap(high.x, clip.left, clip.right),
            snap(high.y, clip.bottom, clip.top)};
}

PixelRect PixelsWithin(const Rect& box, const PixelRect& clip) {
    return PixelsWithin(box.min(), box.max(), clip);
}

bool Overlap(const PixelRect& first, const PixelRect& second) {
    return first.left < second.right && second.left < first.right && first.bottom < second.top &&
           second.bottom < first.top;
}

PixelRect Joined(const PixelRect& first, const PixelRect& second) {
    if (first.empty()) {
        return second;
    }
    return {std::min(first.left, second.left), std::min(first.bottom, second.bottom),
            std::max(first.right, second.right), std::max(first.top, second.top)};
}

/// How far a mesh shrinks its texture.
struct Shrinking {
    /// Some triangle shrinks it too far for plain bilinear filtering. Judged by area, so that a slice which is merely
    /// squeezed along one axis does not count.
    bool minifies = false;
    /// Some triangle shrinks it beyond `kMinificationLimit` along a row or a column of pixels, where the mipmapped
    /// shader, whose bias is set by the same limit, would mix in a smaller level.
    bool isSqueezed = false;
};

Shrinking ShrinkingOf(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      const Texture& texture) {
    const auto cross = [](Vec2 first, Vec2 second) { return first.x * second.y - first.y * second.x; };
    const Vec2 texels(static_cast<float>(texture.width()), static_cast<float>(texture.height()));
    constexpr float kLimitSquared = kMinificationLimit * kMinificationLimit;
    Shrinking shrinking;
    for (std::size_t i = 0; i + 2 < indices.size() && !(shrinking.minifies && shrinking.isSqueezed); i += 3) {
        const Vertex& a = vertices[indices[i]];
        const Vertex& b = vertices[indices[i + 1]];
        const Vertex& c = vertices[indices[i + 2]];
        const Vec2 firstEdge = b.position - a.position;
        const Vec2 secondEdge = c.position - a.position;
        const Vec2 firstTexels = (b.uv - a.uv) * texels;
        const Vec2 secondTexels = (c.uv - a.uv) * texels;
        const float pixels = cross(firstEdge, secondEdge);
        if (pixels == 0) {
            continue;
        }
        if (std::abs(pixels) > 1 && std::abs(cross(firstTexels, secondTexels)) > std::abs(pixels) * kLimitSquared) {
            shrinking.minifies = true;
        }
        // The texels passed in one pixel to the right and one up, each times `pixels`: the columns of the Jacobian of
        // texels by pixels, from which the driver picks its level.
        const Vec2 alongRow = firstTexels * secondEdge.y - secondTexels * firstEdge.y;
        const Vec2 alongColumn = secondTexels * firstEdge.x - firstTexels * secondEdge.x;
        if (std::max(glm::dot(alongRow, alongRow), glm::dot(alongColumn, alongColumn)) >
            pixels * pixels * kLimitSquared) {
            shrinking.isSqueezed = true;
        }
    }
    return shrinking;
}

/// Mixing levels costs a software driver about three times as much, so one shrinking sprite must not impose it on a
/// whole board; yet a few pixels of it are cheaper than another draw call. Once a picture has used most of its budget
/// of 30 calls, as at the height of a chain of explosions, the two filterings share batches whatever their size. The
/// shader's bias keeps the smaller levels out of a plain draw only while it shrinks neither axis beyond the limit, so
/// only such draws are mipmapped with the shrinking ones: what was drawn plain looks the same, and only the software
/// driver's time grows.
bool CanShareFiltering(const DrawBatch& batch, bool minifies, bool isSqueezed, int area, std::size_t batchCount) {
    if (batch.minifies == minifies) {
        return true;
    }
    const bool keepsPlainPixels = minifies ? !batch.hasSqueezedPlainDraws : !isSqueezed;
    constexpr int kPixelsWorthADrawCall = 128 * 128;
    constexpr std::size_t kBatchesBeforeSharing = 24;
    return keepsPlainPixels && (batchCount >= kBatchesBeforeSharing ||
                                batch.unminifiedArea + (minifies ? 0 : area) < kPixelsWorthADrawCall);
}

const Shader& ShaderOf(const Paint& paint) {
    return paint.material ? paint.material->shader() : Shader::Default();
}

Texture* TextureOf(const Paint& paint) {
    return paint.texture || !paint.material ? paint.texture : paint.material->mainTexture().get();
}

Color32 TintOf(const Paint& paint) {
    const bool isMaterialTinted = paint.material && paint.material->shader().usesMaterialColor;
    return Color32::From(isMaterialTinted ? paint.tint * paint.material->color() : paint.tint);
}

bool IsAdditive(const Paint& paint) {
    return paint.blend == BlendMode::Additive || (paint.material && paint.material->blendMode() == BlendMode::Additive);
}

/// Sums commute: a draw that only adds may trade places with another, provided that its shader keeps the vertices'
/// zero alpha, as the plain tinted one does.
bool AddsOnly(const Paint& paint) {
    return IsAdditive(paint) && ShaderOf(paint).source.data() == Shader::Default().source.data();
}

/// How many batches back a draw looks for one to join: enough for the effects of a cascade, and few enough that the
/// search stays short. Joining a batch further back moves the indices of those after it, so a long run of draws that
/// alternate between two textures without overlapping costs time that grows with the square of its length.
constexpr std::size_t kBatchesLookedBack = 16;

}  // namespace

void DrawList::Reset(PixelSize size, const Color& background) {
    _size = size;
    _background = background;
    _worldToPixels = {};
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clips.assign(1, PixelRect::Covering(size));
    _maskDepth = 0;
    _maskShape.reset();
}

bool DrawList::IsVisible(const Rect& worldBounds) const {
    return !PixelsWithin(_worldToPixels.Apply(worldBounds), _clips.back()).empty();
}

void DrawList::Add(const Geometry& geometry, const Affine& toWorld, const Paint& paint) {
    Add(geometry.vertices, geometry.indices, toWorld, paint);
}

void DrawList::Add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Affine& toWorld,
                   const Paint& paint) {
    const Color32 tint = TintOf(paint);
    if (tint.a == 0 || indices.empty()) {
        return;
    }
    const std::size_t firstVertex = _vertices.size();
    const Footprint footprint = AppendVertices(vertices, _worldToPixels * toWorld, tint, IsAdditive(paint));
    if (footprint.area.empty()) {
        _vertices.resize(firstVertex);
        return;
    }

    const Texture* texture = TextureOf(paint);
    const Shrinking shrinking = texture && ShaderOf(paint).usesMipmaps
                                    ? ShrinkingOf(std::span(_vertices).subspan(firstVertex), indices, *texture)
                                    : Shrinking{};
    DrawBatch& batch = BatchFor(paint, footprint, shrinking.minifies, shrinking.isSqueezed);
    const std::size_t end = batch.firstIndex + batch.indexCount;
    if (end == _indices.size()) {
        for (const std::uint32_t index : indices) {
            _indices.push_back(static_cast<std::uint32_t>(firstVertex) + index);
        }
    } else {
        const auto at =
            _indices.insert(_indices.begin() + static_cast<std::ptrdiff_t>(end), indices.begin(), indices.end());
        std::for_each(at, at + static_cast<std::ptrdiff_t>(indices.size()),
                      [firstVertex](std::uint32_t& index) { index += static_cast<std::uint32_t>(firstVertex); });
        for (DrawBatch* later = &batch + 1; later != _batches.data() + _batches.size(); ++later) {
            later->firstIndex += indices.size();
        }
    }
    batch.indexCount += indices.size();
    batch.isTinted |= footprint.isTinted;
    batch.hasTranslucentVertices |= footprint.isTranslucent;
    batch.minifies |= shrinking.minifies;
    batch.hasSqueezedPlainDraws |= !shrinking.minifies && shrinking.isSqueezed;
    batch.unminifiedArea += shrinking.minifies ? 0 : footprint.area.area();
    batch.area = Joined(batch.area, footprint.area);
    Cover(static_cast<std::size_t>(&batch - _batches.data()), footprint.area);
    batch.isAdditive &= AddsOnly(paint);
    if (_maskShape) {
        _maskShape->area = Joined(_maskShape->area, footprint.area);
    }
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& toWorld, Paint paint) {
    paint.texture = sprite.texture().get();
    Add(sprite.quad(), kQuadIndices, toWorld, paint);
}

DrawList::Footprint DrawList::AppendVertices(std::span<const Vertex> vertices, const Affine& toPixels, Color32 tint,
                                             bool isAdditive) {
    Vec2 low(std::numeric_limits<float>::infinity());
    Vec2 high = -low;
    std::uint8_t leastAlpha = 255;
    std::uint8_t mostAlpha = 0;
    Color32 given;
    Color32 shown = tint.Premultiplied();
    bool isTinted = isAdditive || tint != given;
    for (const Vertex& vertex : vertices) {
        if (vertex.color != given) {
            isTinted = true;
            given = vertex.color;
            shown = (given * tint).Premultiplied();
        }
        const Vec2 position = toPixels.Apply(vertex.position);
        low = glm::min(low, position);
        high = glm::max(high, position);
        leastAlpha = std::min(leastAlpha, shown.a);
        mostAlpha = std::max(mostAlpha, shown.a);
        // A premultiplied colour without alpha hides nothing behind it, which is what adding means.
        _vertices.push_back({position, vertex.uv, {shown.r, shown.g, shown.b, isAdditive ? std::uint8_t{0} : shown.a}});
    }
    return {mostAlpha == 0 ? PixelRect{} : PixelsWithin(low, high, _clips.back()), isTinted,
            isAdditive || leastAlpha < 255};
}

DrawBatch& DrawList::BatchFor(const Paint& paint, const Footprint& footprint, bool minifies, bool isSqueezed) {
    const Shader& shader = ShaderOf(paint);
    Texture* texture = TextureOf(paint);
    const MaterialProperties* properties = paint.material ? paint.material->properties().get() : nullptr;
    const bool startsMask = _maskShape && _maskShape->firstBatch == _batches.size();
    // Masks are drawn in order, so only plain draws move.
    const bool canMove = _reorders && _maskDepth == 0 && !_maskShape;
    const bool isAdditive = AddsOnly(paint);
    // First a batch of the same filtering, which costs nothing more; only then one that takes this draw in for a few
    // pixels filtered otherwise, which would keep the draws of the other filtering from joining it.
    for (const bool isStrict : {true, false}) {
        const auto fits = [&](const DrawBatch& batch) {
            return batch.texture.get() == texture && batch.shader->source.data() == shader.source.data() &&
                   batch.properties.get() == properties && batch.clip == _clips.back() &&
                   batch.maskDepth == _maskDepth && batch.shapesMask == _maskShape.has_value() &&
                   (isStrict ? batch.minifies == minifies
                             : CanShareFiltering(batch, minifies, isSqueezed, footprint.area.area(), _batches.size()));
        };
        if (_batches.empty() || startsMask || (!isStrict && !_reorders)) {
            break;
        }
        if (fits(_batches.back())) {
            return _batches.back();
        }
        const std::size_t first = _batches.size() - std::min(_batches.size(), kBatchesLookedBack);
        for (std::size_t passed = _batches.size() - 1; canMove && passed > first;) {
            if (!CanPass(passed, footprint, isAdditive)) {
                break;
            }
            if (DrawBatch& earlier = _batches[--passed]; fits(earlier)) {
                return earlier;
            }
        }
    }
    if (_covers.size() <= _batches.size()) {
        _covers.emplace_back();
    }
    _covers[_batches.size()].clear();
    DrawBatch& batch = _batches.emplace_back();
    batch.shader = &shader;
    batch.texture = Self(texture);
    batch.properties = properties ? paint.material->properties() : nullptr;
    batch.clip = _clips.back();
    batch.maskDepth = _maskDepth;
    batch.shapesMask = _maskShape.has_value();
    batch.firstIndex = _indices.size();
    return batch;
}

bool DrawList::CanPass(std::size_t batch, const Footprint& footprint, bool isAdditive) const {
    const DrawBatch& passed = _batches[batch];
    if (passed.maskDepth > 0 || passed.shapesMask) {
        return false;
    }
    if ((isAdditive && passed.isAdditive) || !Overlap(passed.area, footprint.area)) {
        return true;
    }
    return std::none_of(_covers[batch].begin(), _covers[batch].end(),
                        [&](const PixelRect& cover) { return Overlap(cover, footprint.area); });
}

void DrawList::Cover(std::size_t batch, const PixelRect& area) {
    constexpr std::size_t kMostCovers = 8;
    std::vector<PixelRect>& covers = _covers[batch];
    if (covers.size() < kMostCovers) {
        covers.push_back(area);
        return;
    }
    const auto growth = [&](const PixelRect& cover) { return Joined(cover, area).area() - cover.area(); };
    PixelRect& closest = *std::min_element(
        covers.begin(), covers.end(),
        [&](const PixelRect& first, const PixelRect& second) { return growth(first) < growth(second); });
    closest = Joined(closest, area);
}

void DrawList::PushClip(const Rect& worldRect) {
    _clips.push_back(PixelsWithin(_worldToPixels.Apply(worldRect), _clips.back()));
}

void DrawList::PopClip() {
    if (_clips.size() == 1) {
        throw InvalidOperationException("There is no clip to pop");
    }
    _clips.pop_back();
}

void DrawList::BeginMask() {
    if (_maskShape) {
        throw InvalidOperationException("The shape of a mask cannot be masked");
    }
    _maskShape = MaskShape{.firstBatch = _batches.size(), .area = {}};
}

void DrawList::ApplyMask() {
    if (!_maskShape) {
        throw InvalidOperationException("No mask has been begun");
    }
    if (!_maskShape->area.empty()) {
        _batches[_maskShape->firstBatch].maskArea = _maskShape->area;
    }
    _clips.push_back(_maskShape->area);
    _maskShape.reset();
    ++_maskDepth;
}

void DrawList::PopMask() {
    if (_maskDepth == 0) {
        throw InvalidOperationException("There is no mask to pop");
    }
    PopClip();
    --_maskDepth;
}

DrawList::Scope::~Scope() {
    _list._clips.resize(_clipCount);
    _list._maskDepth = _maskDepth;
    _list._maskShape.reset();
}

}  // namespace platform
