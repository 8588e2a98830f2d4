#include "platform/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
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

PixelRect Intersected(const PixelRect& first, const PixelRect& second) {
    return {std::max(first.left, second.left), std::max(first.bottom, second.bottom),
            std::min(first.right, second.right), std::min(first.top, second.top)};
}

/// The pixels of `clip` whose centres lie within `box`, its far edges left out: two boxes that share an edge share no
/// pixel and leave none out between them.
PixelRect PixelsCentredWithin(const Rect& box, const PixelRect& clip) {
    // A NaN gives the lowest edge, so a box of NaNs is empty.
    constexpr float kFar = 1e9f;
    const auto edge = [](float at) {
        const float first = std::ceil(at - 0.5f);
        return static_cast<int>(first >= kFar ? kFar : first > -kFar ? first : -kFar);
    };
    return Intersected({edge(box.x), edge(box.y), edge(box.xMax()), edge(box.yMax())}, clip);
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

Color TintOf(const Paint& paint) {
    const bool isMaterialTinted = paint.material && paint.material->shader().usesMaterialColor;
    return isMaterialTinted ? paint.tint * paint.material->color() : paint.tint;
}

void DrawList::Reset(PixelSize size, const Color& background) {
    _size = size;
    _background = background;
    _worldToPixels = {};
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clips.assign(1, {.scissor = PixelRect::Covering(size)});
    _clipPieces.clear();
    _maskDepth = 0;
    _maskShape.reset();
}

bool DrawList::IsVisible(const Rect& worldBounds) const {
    const Rect box = _worldToPixels.Apply(worldBounds);
    if (!_clips.back().isShaped) {
        return !PixelsWithin(box, _clips.back().scissor).empty();
    }
    return std::ranges::any_of(pieces(), [&](const PixelRect& piece) { return !PixelsWithin(box, piece).empty(); });
}

void DrawList::Add(const Geometry& geometry, const Affine& toWorld, const Paint& paint) {
    Add(geometry.vertices, geometry.indices, toWorld, paint);
}

void DrawList::Add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Affine& toWorld,
                   const Paint& paint) {
    const Color32 tint = Color32::From(TintOf(paint));
    if (tint.a == 0 || indices.empty()) {
        return;
    }
    const std::size_t firstVertex = _vertices.size();
    const Footprint footprint = AppendVertices(vertices, _worldToPixels * toWorld, tint, IsAdditive(paint));
    const Clip& clip = _clips.back();
    PixelRect area = footprint.shows ? PixelsWithin(footprint.low, footprint.high, clip.scissor) : PixelRect{};
    std::span<const std::uint32_t> drawn = indices;
    std::size_t offset = firstVertex;
    if (clip.isShaped && !area.empty()) {
        // Where every pixel that a draw can touch lies in some piece, the scissor alone keeps it, as for a rectangle,
        // however many pieces it spans; beyond them its triangles are cut, to the pieces that it reaches. What it can
        // touch of a piece is the part of `area` within it, and as the pieces do not overlap, those parts fill `area`
        // when their pixels add up to its own.
        PixelRect within;
        std::int64_t covered = 0;
        _reachedPieces.clear();
        for (const PixelRect& piece : pieces()) {
            if (Overlap(area, piece)) {
                const PixelRect part = Intersected(area, piece);
                within = Joined(within, part);
                covered += part.area();
                _reachedPieces.push_back(piece);
            }
        }
        if (covered != area.area()) {
            CutToPieces(firstVertex, indices, _reachedPieces);
            drawn = _cutIndices;
            offset = 0;
        }
        area = drawn.empty() ? PixelRect{} : within;
    }
    if (area.empty()) {
        _vertices.resize(firstVertex);
        return;
    }

    const Texture* texture = TextureOf(paint);
    const Shrinking shrinking = texture && ShaderOf(paint).usesMipmaps
                                    ? ShrinkingOf(std::span(_vertices).subspan(firstVertex), indices, *texture)
                                    : Shrinking{};
    DrawBatch& batch = BatchFor(paint, area, shrinking.minifies, shrinking.isSqueezed);
    const std::size_t end = batch.firstIndex + batch.indexCount;
    const auto shift = [offset](std::uint32_t index) { return static_cast<std::uint32_t>(offset) + index; };
    if (end == _indices.size()) {
        std::ranges::transform(drawn, std::back_inserter(_indices), shift);
    } else {
        const auto at =
            _indices.insert(_indices.begin() + static_cast<std::ptrdiff_t>(end), drawn.begin(), drawn.end());
        std::for_each(at, at + static_cast<std::ptrdiff_t>(drawn.size()),
                      [&](std::uint32_t& index) { index = shift(index); });
        for (DrawBatch* later = &batch + 1; later != _batches.data() + _batches.size(); ++later) {
            later->firstIndex += drawn.size();
        }
    }
    batch.indexCount += drawn.size();
    batch.isTinted |= footprint.isTinted;
    batch.hasTranslucentVertices |= footprint.isTranslucent;
    batch.minifies |= shrinking.minifies;
    batch.hasSqueezedPlainDraws |= !shrinking.minifies && shrinking.isSqueezed;
    batch.unminifiedArea += shrinking.minifies ? 0 : area.area();
    batch.area = Joined(batch.area, area);
    Cover(static_cast<std::size_t>(&batch - _batches.data()), area);
    batch.isAdditive &= AddsOnly(paint);
    if (_maskShape) {
        _maskShape->area = Joined(_maskShape->area, area);
    }
}

void DrawList::CutToPieces(std::size_t firstVertex, std::span<const std::uint32_t> indices,
                           std::span<const PixelRect> pieces) {
    _cutIndices.clear();
    // A triangle cut by the four edges of a rectangle has at most seven corners.
    std::array<Vertex, 8> corners{};
    std::array<Vertex, 8> cut{};
    for (const PixelRect& piece : pieces) {
        const float left = static_cast<float>(piece.left);
        const float right = static_cast<float>(piece.right);
        const float bottom = static_cast<float>(piece.bottom);
        const float top = static_cast<float>(piece.top);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::array<std::uint32_t, 3> triangle{static_cast<std::uint32_t>(firstVertex) + indices[i],
                                                        static_cast<std::uint32_t>(firstVertex) + indices[i + 1],
                                                        static_cast<std::uint32_t>(firstVertex) + indices[i + 2]};
            Vec2 low(std::numeric_limits<float>::infinity());
            Vec2 high = -low;
            for (const std::uint32_t corner : triangle) {
                low = glm::min(low, _vertices[corner].position);
                high = glm::max(high, _vertices[corner].position);
            }
            if (high.x <= left || low.x >= right || high.y <= bottom || low.y >= top) {
                continue;
            }
            if (low.x >= left && high.x <= right && low.y >= bottom && high.y <= top) {
                _cutIndices.insert(_cutIndices.end(), triangle.begin(), triangle.end());
                continue;
            }
            std::size_t count = 3;
            for (std::size_t k = 0; k < 3; ++k) {
                corners[k] = _vertices[triangle[k]];
            }
            // Each edge keeps what lies on its inner side, where `side` is not negative.
            const auto keep = [&](auto side) {
                std::size_t kept = 0;
                for (std::size_t k = 0; k < count; ++k) {
                    const Vertex& from = corners[k];
                    const Vertex& to = corners[(k + 1) % count];
                    const float a = side(from.position);
                    const float b = side(to.position);
                    if (a >= 0) {
                        cut[kept++] = from;
                    }
                    if ((a >= 0) != (b >= 0)) {
                        const float t = a / (a - b);
                        const auto channel = [t](std::uint8_t first, std::uint8_t second) {
                            return static_cast<std::uint8_t>(std::lround(first + (second - first) * t));
                        };
                        cut[kept++] = {glm::mix(from.position, to.position, t),
                                       glm::mix(from.uv, to.uv, t),
                                       {channel(from.color.r, to.color.r), channel(from.color.g, to.color.g),
                                        channel(from.color.b, to.color.b), channel(from.color.a, to.color.a)}};
                    }
                }
                std::copy_n(cut.begin(), kept, corners.begin());
                count = kept;
            };
            keep([left](Vec2 at) { return at.x - left; });
            keep([right](Vec2 at) { return right - at.x; });
            keep([bottom](Vec2 at) { return at.y - bottom; });
            keep([top](Vec2 at) { return top - at.y; });
            if (count < 3) {
                continue;
            }
            const auto first = static_cast<std::uint32_t>(_vertices.size());
            _vertices.insert(_vertices.end(), corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(count));
            for (std::uint32_t k = 1; k + 1 < count; ++k) {
                _cutIndices.insert(_cutIndices.end(), {first, first + k, first + k + 1});
            }
        }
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
    return {low, high, mostAlpha > 0, isTinted, isAdditive || leastAlpha < 255};
}

DrawBatch& DrawList::BatchFor(const Paint& paint, const PixelRect& area, bool minifies, bool isSqueezed) {
    const PixelRect& clip = _clips.back().scissor;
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
                   batch.properties.get() == properties && batch.clip == clip && batch.maskDepth == _maskDepth &&
                   batch.shapesMask == _maskShape.has_value() &&
                   (isStrict ? batch.minifies == minifies
                             : CanShareFiltering(batch, minifies, isSqueezed, area.area(), _batches.size()));
        };
        if (_batches.empty() || startsMask || (!isStrict && !_reorders)) {
            break;
        }
        if (fits(_batches.back())) {
            return _batches.back();
        }
        const std::size_t first = _batches.size() - std::min(_batches.size(), kBatchesLookedBack);
        for (std::size_t passed = _batches.size() - 1; canMove && passed > first;) {
            if (!CanPass(passed, area, isAdditive)) {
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
    batch.clip = clip;
    batch.maskDepth = _maskDepth;
    batch.shapesMask = _maskShape.has_value();
    batch.firstIndex = _indices.size();
    return batch;
}

bool DrawList::CanPass(std::size_t batch, const PixelRect& area, bool isAdditive) const {
    const DrawBatch& passed = _batches[batch];
    if (passed.maskDepth > 0 || passed.shapesMask) {
        return false;
    }
    if ((isAdditive && passed.isAdditive) || !Overlap(passed.area, area)) {
        return true;
    }
    return std::none_of(_covers[batch].begin(), _covers[batch].end(),
                        [&](const PixelRect& cover) { return Overlap(cover, area); });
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
    const PixelRect within = PixelsWithin(_worldToPixels.Apply(worldRect), _clips.back().scissor);
    PushPieces(std::span(&within, 1));
}

void DrawList::PushClip(std::span<const Rect> pieces, const Affine& toWorld) {
    const Affine toPixels = _worldToPixels * toWorld;
    const PixelRect& clip = _clips.back().scissor;
    _newPieces.clear();
    Vec2 low(std::numeric_limits<float>::infinity());
    Vec2 high = -low;
    PixelRect inner;
    for (const Rect& piece : pieces) {
        const Rect box = toPixels.Apply(piece);
        if (const PixelRect within = PixelsCentredWithin(box, clip); !within.empty()) {
            _newPieces.push_back(within);
            low = glm::min(low, box.min());
            high = glm::max(high, box.max());
            inner = Joined(inner, within);
        }
    }
    // Along its outline the shape takes the pixels that a rectangle takes, so that within a clip of the same outline it
    // keeps to that clip's pixels and draws in its batches. The pieces on the outline widen only into pixels of none.
    const PixelRect outline = PixelsWithin(low, high, clip);
    for (PixelRect& piece : _newPieces) {
        piece.left = piece.left == inner.left ? std::min(piece.left, outline.left) : piece.left;
        piece.bottom = piece.bottom == inner.bottom ? std::min(piece.bottom, outline.bottom) : piece.bottom;
        piece.right = piece.right == inner.right ? std::max(piece.right, outline.right) : piece.right;
        piece.top = piece.top == inner.top ? std::max(piece.top, outline.top) : piece.top;
    }
    PushPieces(_newPieces);
}

void DrawList::CopyClip(std::vector<PixelRect>& pixels) const {
    pixels.clear();
    if (_clips.back().isShaped) {
        pixels.assign(pieces().begin(), pieces().end());
    } else {
        pixels.push_back(_clips.back().scissor);
    }
}

void DrawList::RepeatClip(std::span<const PixelRect> pixels) {
    // Each lies within one piece of the clips that held when it was copied, so cutting it to them again keeps it whole.
    PushPieces(pixels);
}

void DrawList::PushPieces(std::span<const PixelRect> inner) {
    const Clip outer = _clips.back();
    const std::size_t first = _clipPieces.size();
    const auto add = [&](const PixelRect& piece) {
        if (!piece.empty()) {
            _clipPieces.push_back(piece);
        }
    };
    for (const PixelRect& piece : inner) {
        if (!outer.isShaped) {
            add(Intersected(piece, outer.scissor));
            continue;
        }
        for (std::size_t at = outer.firstPiece; at < first; ++at) {
            add(Intersected(piece, _clipPieces[at]));
        }
    }
    Clip& clip = _clips.emplace_back(Clip{.firstPiece = first});
    for (std::size_t at = first; at < _clipPieces.size(); ++at) {
        clip.scissor = Joined(clip.scissor, _clipPieces[at]);
    }
    // One piece is a rectangle, which the scissor alone keeps.
    clip.isShaped = _clipPieces.size() - first > 1;
    if (!clip.isShaped) {
        _clipPieces.resize(first);
    }
}

void DrawList::PopClip() {
    if (_clips.size() == 1) {
        throw InvalidOperationException("There is no clip to pop");
    }
    _clipPieces.resize(_clips.back().firstPiece);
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
    PushPieces(std::span(&_maskShape->area, 1));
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
    _list._clipPieces.resize(_pieceCount);
    _list._maskDepth = _maskDepth;
    _list._maskShape.reset();
}

}  // namespace platform
