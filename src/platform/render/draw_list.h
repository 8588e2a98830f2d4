// What renderers submit their triangles to. The list maps them to pixels, drops what cannot be seen and joins
// draws into batches; it touches no graphics device. A draw joins a batch further back when nothing drawn since then
// covers its pixels, so that effects which alternate between two textures or filters do not cost a call each.
//
//   list.Add(geometry, toWorld, {.texture = sprite.texture().get(), .tint = color});
//
//   list.BeginMask();  list.Add(shape...);  list.ApplyMask();  list.Add(content...);  list.PopMask();
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/geometry.h"
#include "platform/render/material.h"

namespace platform {

/// Up to this many texels to a pixel, bilinear filtering is smooth enough; beyond it, smaller levels are mixed in.
inline constexpr float kMinificationLimit = 1.7f;

/// How triangles are coloured. The pointers need to be valid only during the call.
struct Paint {
    /// None: the material's main texture, or else white.
    Texture* texture = nullptr;
    /// None: the default shader.
    const Material* material = nullptr;
    Color tint{1, 1, 1, 1};
    /// Additive when either this or the material says so.
    BlendMode blend = BlendMode::Normal;
};

/// The colour that a paint tints its picture with: its own tint, by its material's colour where the shader reads that.
Color TintOf(const Paint& paint);

/// Whole pixels from the bottom left; `right` and `top` lie just outside.
struct PixelRect {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    static PixelRect Covering(PixelSize size) { return {0, 0, size.width, size.height}; }

    bool empty() const { return right <= left || top <= bottom; }
    int area() const { return (right - left) * (top - bottom); }
    bool operator==(const PixelRect&) const = default;
};

/// One draw call.
struct DrawBatch {
    const Shader* shader = nullptr;
    Ref<Texture> texture;
    std::shared_ptr<const MaterialProperties> properties;
    PixelRect clip;
    /// How many masks apply. Each holds the product of those before it, so only the last is read.
    int maskDepth = 0;
    /// Draws the shape of mask `maskDepth + 1` instead of the picture.
    bool shapesMask = false;
    /// Set on the first batch of a mask's shape: the area that the mask will be read in.
    std::optional<PixelRect> maskArea;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    /// Some vertex is not plain white.
    bool isTinted = false;
    bool hasTranslucentVertices = false;
    /// Some triangle shrinks its texture too far for plain bilinear filtering.
    bool minifies = false;
    /// The pixels covered by the meshes that do not.
    std::int64_t unminifiedArea = 0;
    /// Some mesh that does not minify shrinks its texture along a row or column of pixels so far that mipmapping the
    /// batch would soften it.
    bool hasSqueezedPlainDraws = false;
    /// A box round every pixel that its triangles can touch.
    PixelRect area;
    /// Every triangle adds its colour to what lies beneath, so that it may trade places with other such draws.
    bool isAdditive = true;
};

class DrawList {
public:
    /// Starts an empty picture, keeping the memory of the last one.
    void Reset(PixelSize size, const Color& background);
    /// Off, a draw joins only the last batch, and only when of the same filtering, so that the picture is drawn in the
    /// order given: a reference against which to check the batching. On by default; kept by `Reset`.
    void setReordering(bool reorders) { _reorders = reorders; }
    /// Sets how the world maps to pixels from here on.
    void SetView(const Affine& worldToPixels) { _worldToPixels = worldToPixels; }

    PixelSize size() const { return _size; }
    /// How many pixels one world unit spans.
    float pixelsPerUnit() const { return _worldToPixels.yAxis.y; }
    /// Whether anything inside `worldBounds` could show. `Add` culls too; this saves building the triangles.
    bool IsVisible(const Rect& worldBounds) const;

    void Add(const Geometry& geometry, const Affine& toWorld, const Paint& paint);
    /// Every index must name one of `vertices`.
    void Add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Affine& toWorld,
             const Paint& paint);
    /// The sprite at its own size in world units, with its pivot at the origin. The paint's texture is not used.
    void AddSprite(const Sprite& sprite, const Affine& toWorld, Paint paint = {});

    /// Confines what follows to a rectangle. Far cheaper than a mask. Clips and masks nest.
    void PushClip(const Rect& worldRect);
    /// Confines what follows to the union of `pieces`, upright rectangles that `toWorld` places and that do not
    /// overlap, whose outline takes the pixels that a rectangle's would. A draw whose pixels all lie within the pieces,
    /// in one or across several, costs what it would within a rectangle; one that reaches beyond them has its triangles
    /// cut to the pieces, and joins the same batches.
    void PushClip(std::span<const Rect> pieces, const Affine& toWorld);
    /// Copies the pixels that the innermost clip lets through, as pieces that do not overlap, into `pixels`.
    void CopyClip(std::vector<PixelRect>& pixels) const;
    /// Confines what follows to pixels that `CopyClip` gave. Within the clips that held when they were copied, this is
    /// the clip that was innermost then, at the cost of a copy however many pushes and pieces it took to build.
    void RepeatClip(std::span<const PixelRect> pixels);
    void PopClip();

    /// What is added until `ApplyMask` is not shown; its alpha becomes the mask.
    void BeginMask();
    /// What is added until `PopMask` is multiplied by the mask.
    void ApplyMask();
    void PopMask();

    /// The result, for a device: positions in pixels, colours premultiplied.
    const Color& background() const { return _background; }
    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& indices() const { return _indices; }
    const std::vector<DrawBatch>& batches() const { return _batches; }

    /// Runs `draw`, then undoes the clips and masks that it left open, also when it throws.
    template <class Function>
    void Isolate(Function&& draw) {
        const Scope scope(*this);
        draw();
    }

private:
    /// A mask's shape while it is being added.
    struct MaskShape {
        std::size_t firstBatch = 0;
        PixelRect area;
    };

    /// Of a draw before it is clipped.
    struct Footprint {
        /// The box round its vertices, in pixels.
        Vec2 low;
        Vec2 high;
        /// Some vertex is not wholly transparent.
        bool shows;
        bool isTinted;
        bool isTranslucent;
    };

    class Scope {
    public:
        explicit Scope(DrawList& list)
            : _list(list),
              _clipCount(list._clips.size()),
              _pieceCount(list._clipPieces.size()),
              _maskDepth(list._maskDepth) {}
        ~Scope();

    private:
        DrawList& _list;
        std::size_t _clipCount;
        std::size_t _pieceCount;
        int _maskDepth;
    };

    /// Pixels of the picture that a draw may reach.
    struct Clip {
        /// All of them when the clip is no shape, else a box round its pieces.
        PixelRect scissor;
        bool isShaped = false;
        /// Where its pieces start in `_clipPieces`; they run to the end, or to the start of the next clip's.
        std::size_t firstPiece = 0;
    };

    std::span<const PixelRect> pieces() const { return std::span(_clipPieces).subspan(_clips.back().firstPiece); }
    /// Starts a clip of what the innermost one lets through of the union of `inner`, which do not overlap.
    void PushPieces(std::span<const PixelRect> inner);
    Footprint AppendVertices(std::span<const Vertex> vertices, const Affine& toPixels, Color32 tint, bool isAdditive);
    /// Appends what lies within `pieces` of the triangles of `indices`, over the vertices from `firstVertex`, to
    /// `_cutIndices`, cutting those that cross an edge.
    void CutToPieces(std::size_t firstVertex, std::span<const std::uint32_t> indices,
                     std::span<const PixelRect> pieces);
    DrawBatch& BatchFor(const Paint& paint, const PixelRect& area, bool minifies, bool isSqueezed);
    /// Whether a draw that covers `area` may be moved from after the batch to before it without changing a pixel.
    bool CanPass(std::size_t batch, const PixelRect& area, bool isAdditive) const;
    void Cover(std::size_t batch, const PixelRect& area);

    PixelSize _size;
    Color _background{0, 0, 0, 0};
    Affine _worldToPixels;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<DrawBatch> _batches;
    /// Of each batch, boxes round its draws, a few at most, which tell closer than its `area` what it covers. Kept
    /// from picture to picture, so there may be more than batches.
    std::vector<std::vector<PixelRect>> _covers;
    /// Never empty: the first is the whole picture.
    std::vector<Clip> _clips{Clip{}};
    std::vector<PixelRect> _clipPieces;
    /// Kept from draw to draw: the indices of a draw cut to the pieces of a shape, and a shape's pieces in pixels.
    std::vector<std::uint32_t> _cutIndices;
    std::vector<PixelRect> _newPieces;
    /// Kept from draw to draw: the pieces of the innermost clip that a draw reaches.
    std::vector<PixelRect> _reachedPieces;
    int _maskDepth = 0;
    std::optional<MaskShape> _maskShape;
    bool _reorders = true;
};

}  // namespace platform
