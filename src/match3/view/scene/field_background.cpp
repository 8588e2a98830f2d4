/*
 * Builds the field's background as one mesh and keeps its cells as a few rectangles for clipping
 * and for callers. SetData drives both: after checking the sprites it has FieldMeshBuilder lay a
 * quad for each cell and an outline in the holes around them, then has CellPieces merge the cells
 * into rectangles. Rows count downwards while y grows upwards, so rows are negated on the way to
 * coordinates. The sprites must share one texture, because the whole mesh is drawn with a single
 * main texture. Once disposed, the view refuses new data.
 */
#include "match3/view/scene/field_background.h"

#include <algorithm>
#include <array>

#include "match3/view/scene/gameplay_view_settings.h"
#include "platform/render/clip_area.h"
#include "platform/render/material.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/fields.h"

namespace calverin {
namespace {

constexpr float kHighlightMargin = 0.1f;

/// Steps to a neighbour. Rows grow downwards.
namespace RectEdge {
constexpr Position left{-1, 0};
constexpr Position top{0, -1};
constexpr Position right{1, 0};
constexpr Position bottom{0, 1};
}  // namespace RectEdge

/// The texture coordinates of a quad's corners.
struct QuadUv {
    // The sprite lists its top corners first, while AddQuad writes the bottom ones first, so the
    // order is changed here.
    static QuadUv Of(const Sprite& sprite) {
        const auto [topLeft, topRight, bottomLeft, bottomRight] = sprite.uv();
        return {bottomLeft, bottomRight, topLeft, topRight};
    }

    // Mirroring moves only texture coordinates between corners. The vertices stay put, so the
    // quad's winding does not change.
    QuadUv MirroredX() const { return {bottomRight, bottomLeft, topRight, topLeft}; }
    QuadUv MirroredY() const { return {topLeft, topRight, bottomLeft, bottomRight}; }
    /// Brings the left side to the bottom.
    QuadUv Transposed() const { return {bottomLeft, topLeft, bottomRight, topRight}; }

    Vec2 bottomLeft;
    Vec2 bottomRight;
    Vec2 topLeft;
    Vec2 topRight;
};

// Serves for one mesh, since Generate adds to the same vectors each time. It refers to the
// caller's sprites and spaces without copying them, so both must outlive it.
class FieldMeshBuilder {
public:
    FieldMeshBuilder(const FieldSprites& sprites, Position start, Position end, const std::vector<Position>& spaces)
        : _sprites(sprites),
          _start(start),
          _end(end),
          _spaces(spaces),
          _thickness(SizeOf(*sprites.border).x),
          _innerSize(SizeOf(*sprites.innerCorner)),
          _outerSize(SizeOf(*sprites.outerCorner)),
          _overhang(_outerSize - _thickness) {}

    Ref<Mesh> Generate() {
        std::vector<Position> holes;
        // Goes one cell beyond the field on each side, because the outline is drawn inside the
        // holes that border the cells. A 3 by 3 field is visited as 5 by 5, with 16 holes around
        // it.
        for (int x = _start.x - 1; x <= _end.x + 1; ++x) {
            for (int y = _start.y - 1; y <= _end.y + 1; ++y) {
                if (IsHole({x, y})) {
                    holes.push_back({x, y});
                } else {
                    AddQuad(CellRect({x, y}), QuadUv::Of(*_sprites.background));
                }
            }
        }
        // The outline waits until the cells are in, so its triangles come later in the mesh and
        // are drawn over the background where an outer corner reaches onto a cell.
        for (const Position hole : holes) {
            AddFrame(hole);
        }
        return Make<Mesh>(_vertices, _uvs, _triangles);
    }

private:
    // The rectangle starts at its lower side. With a side of 1, cell (2, 3) spans x from 2 to 3
    // and y from -4 to -3.
    static Rect CellRect(Position cell) {
        constexpr float kSide = GameplayViewSettings::CELL_SIZE;
        return {kSide * static_cast<float>(cell.x), -kSide * static_cast<float>(cell.y) - kSide, kSide, kSide};
    }

    // The border's pixels per unit serve for the corner sprites too, which keeps the pieces in
    // proportion: 20 pixels at 100 per unit give 0.2.
    Vec2 SizeOf(const Sprite& sprite) const { return sprite.rect().size() / _sprites.border->pixelsPerUnit(); }

    // Anything outside the field is a hole, so neighbours can be asked for without a range check.
    bool IsHole(Position p) const {
        return p.x < _start.x || p.x > _end.x || p.y < _start.y || p.y > _end.y ||
               std::find(_spaces.begin(), _spaces.end(), p) != _spaces.end();
    }

    void AddFrame(Position hole) {
        using namespace RectEdge;
        // A strip lies on the hole's side of an edge, so an edge between a hole and a cell gets
        // exactly one. Two cells or two holes side by side get none.
        for (const Position edge : {left, right, top, bottom}) {
            if (!IsHole(hole + edge)) {
                AddBorder(hole, edge);
            }
        }
        for (const Position vertical : {bottom, top}) {
            for (const Position horizontal : {left, right}) {
                AddCorner(hole, horizontal, vertical);
            }
        }
    }

    /// The room that the strip on `edge` leaves to a corner piece at one of its ends.
    Vec2 EndGap(Position hole, Position edge, Position end) const {
        // A cell at the end means an inner piece fills that corner. If the end and the place
        // diagonally past it are both holes, the outline turns there, and the next hole's outer
        // piece reaches in by the overhang. Otherwise the outline goes straight on, and the strip
        // runs to the very end.
        if (!IsHole(hole + end)) {
            return _innerSize;
        }
        return IsHole(hole + end + edge) ? _overhang : Vec2(0);
    }

    /// The sprite's left side faces the cell beyond the edge.
    void AddBorder(Position hole, Position edge) {
        using namespace RectEdge;
        const Rect cell = CellRect(hole);
        const QuadUv uv = QuadUv::Of(*_sprites.border);
        if (edge == top || edge == bottom) {
            // Below a lone cell of side 1, with a thickness of 0.2 and outer pieces of 0.5, the
            // overhang is 0.3 at both ends and the strip runs from 0.3 to 0.7.
            const float from = cell.x + EndGap(hole, edge, left).x;
            const float to = cell.xMax() - EndGap(hole, edge, right).x;
            // Transposing turns the sprite's left side down, towards a cell below. For a cell
            // above, the two mirrorings then turn it by half, so that side faces up.
            AddQuad({from, edge == top ? cell.yMax() - _thickness : cell.y, to - from, _thickness},
                    edge == top ? uv.Transposed().MirroredX().MirroredY() : uv.Transposed());
        } else {
            const float from = cell.y + EndGap(hole, edge, bottom).y;
            const float to = cell.yMax() - EndGap(hole, edge, top).y;
            AddQuad({edge == right ? cell.xMax() - _thickness : cell.x, from, _thickness, to - from},
                    edge == right ? uv.MirroredX() : uv);
        }
    }

    /// An inner piece lies within the hole; an outer one straddles the corner of the cell that it goes round.
    void AddCorner(Position hole, Position horizontal, Position vertical) {
        // Two neighbouring cells make an inner corner whatever lies diagonally. With just one of
        // them a cell, this hole adds no piece: the strip along that cell reaches the end, or
        // meets the outer piece of the next hole.
        const bool isInner = !IsHole(hole + horizontal) && !IsHole(hole + vertical);
        const bool isOuter =
            IsHole(hole + horizontal) && IsHole(hole + vertical) && !IsHole(hole + horizontal + vertical);
        if (!isInner && !isOuter) {
            return;
        }
        const Rect cell = CellRect(hole);
        const Vec2 size = isInner ? _innerSize : _outerSize;
        const Vec2 reach = isInner ? Vec2(0) : _overhang;
        // Placed for the top left corner first; the tests below move it and mirror the sprite for
        // the others. With a thickness of 0.2 and an outer size of 0.5, it runs from 0.3 left of
        // the hole's side to 0.2 inside, level with the strips it joins.
        Rect quad{cell.x - reach.x, cell.yMax() + reach.y - size.y, size.x, size.y};
        QuadUv uv = QuadUv::Of(isInner ? *_sprites.innerCorner : *_sprites.outerCorner);
        if (horizontal == RectEdge::right) {
            quad.x = cell.xMax() + reach.x - size.x;
            uv = uv.MirroredX();
        }
        if (vertical == RectEdge::bottom) {
            quad.y = cell.y - reach.y;
            uv = uv.MirroredY();
        }
        AddQuad(quad, uv);
    }

    void AddQuad(const Rect& quad, const QuadUv& uv) {
        // Read before the insert, so it is the index of this quad's first vertex. The triangles
        // share the diagonal from k + 1 to k + 2 and both run clockwise with y up. The texture
        // coordinates must follow the same corner order as the vertices.
        const int k = static_cast<int>(_vertices.size());
        _vertices.insert(
            _vertices.end(),
            {{quad.x, quad.y, 0}, {quad.xMax(), quad.y, 0}, {quad.x, quad.yMax(), 0}, {quad.xMax(), quad.yMax(), 0}});
        _uvs.insert(_uvs.end(), {uv.bottomLeft, uv.bottomRight, uv.topLeft, uv.topRight});
        _triangles.insert(_triangles.end(), {k, k + 2, k + 1, k + 2, k + 3, k + 1});
    }

    // Members are initialised in this order, not in that of the constructor's list: the sizes read
    // the sprites, and the overhang reads the outer size and the thickness.
    const FieldSprites& _sprites;
    Position _start;
    Position _end;
    const std::vector<Position>& _spaces;
    float _thickness;
    Vec2 _innerSize;
    Vec2 _outerSize;
    /// How far an outer corner piece reaches over its cell.
    Vec2 _overhang;

    std::vector<Vec3> _vertices;
    std::vector<Vec2> _uvs;
    std::vector<int> _triangles;
};

/// The cells as few rectangles that do not overlap, in the field's frame: each run of cells down a column, joined with
/// the same run of the columns beside it. An element that falls straight down stays within one of them.
std::vector<Rect> CellPieces(Position start, Position end, const std::vector<Position>& spaces) {
    using GameplayViewSettings::CELL_SIZE;
    const int width = end.x - start.x + 1;
    std::vector<bool> isSpace(static_cast<std::size_t>(width * (end.y - start.y + 1)));
    const auto indexOf = [&](Position cell) {
        return static_cast<std::size_t>((cell.y - start.y) * width + cell.x - start.x);
    };
    for (const Position space : spaces) {
        // A space outside the field has to be skipped, since its index would fall on another cell
        // or beyond the vector.
        if (space.x >= start.x && space.x <= end.x && space.y >= start.y && space.y <= end.y) {
            isSpace[indexOf(space)] = true;
        }
    }
    /// Rows `top` to `bottom` of the columns from `left` on.
    struct Run {
        int top;
        int bottom;
        int left;
    };
    const auto sameRows = [](const Run& first, const Run& second) {
        return first.top == second.top && first.bottom == second.bottom;
    };
    std::vector<Rect> pieces;
    std::vector<Run> open;
    std::vector<Run> runs;
    // One column beyond the last closes what is still open.
    for (int x = start.x; x <= end.x + 1; ++x) {
        runs.clear();
        // In the extra column the test of x leaves the runs empty, so nothing matches and each
        // open run becomes a piece.
        for (int y = start.y; x <= end.x && y <= end.y; ++y) {
            if (isSpace[indexOf({x, y})]) {
                continue;
            }
            // Rows are visited in order, so only the last run can grow. A space leaves a gap in
            // the rows, and the next cell starts a new run.
            if (!runs.empty() && runs.back().bottom == y - 1) {
                runs.back().bottom = y;
            } else {
                runs.push_back({y, y, x});
            }
        }
        for (const Run& before : open) {
            // Only a run with exactly the same rows continues a piece. In a 3 by 3 field with a
            // space in the middle, column 0 gives rows 0 to 2, column 1 gives row 0 and row 2 and
            // closes the first piece, and column 2 closes those two. The extra column closes the
            // last, which makes four pieces.
            const auto same = std::ranges::find_if(runs, [&](const Run& run) { return sameRows(run, before); });
            if (same != runs.end()) {
                same->left = before.left;
            } else {
                // The run ended in the column before, so x itself is the right side. The lower
                // side is that of the last row, hence bottom + 1.
                pieces.push_back(Rect::FromMinMax(
                    {CELL_SIZE * static_cast<float>(before.left), -CELL_SIZE * static_cast<float>(before.bottom + 1)},
                    {CELL_SIZE * static_cast<float>(x), -CELL_SIZE * static_cast<float>(before.top)}));
            }
        }
        std::swap(open, runs);
    }
    return pieces;
}

}  // namespace

void FieldBackground::DescribeFields(FieldList& fields) {
    fields.Add("background", &FieldBackground::_sprites, &FieldSprites::background).Required();
    fields.Add("border", &FieldBackground::_sprites, &FieldSprites::border).Required();
    fields.Add("innerCorner", &FieldBackground::_sprites, &FieldSprites::innerCorner).Required();
    fields.Add("outerCorner", &FieldBackground::_sprites, &FieldSprites::outerCorner).Required();
    fields.Add("elementClip", &FieldBackground::_elementClip);
}

void FieldBackground::SetData(Position startCell, Position endCell, const std::vector<Position>& spaces) {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    // The checks come before the first change, so a call that fails one leaves the old mesh and
    // pieces in place.
    if (!filter || !renderer) {
        throw InvalidOperationException(Concat(filter ? "MeshRenderer" : "MeshFilter", " not found"));
    }
    if (_isDisposed) {
        throw InvalidOperationException("Cannot access a disposed object: " + typeName());
    }
    CheckSprites();
    // An end before the start means a field without cells, which empties the mesh, the pieces and
    // the clip. Equal cells are a field of one. CellPieces relies on this, as it sizes a vector
    // from the difference.
    if (endCell.x < startCell.x || endCell.y < startCell.y) {
        filter->setMesh(nullptr);
        _cellPieces.clear();
        if (_elementClip) {
            _elementClip->setShape({});
        }
        return;
    }
    filter->setMesh(FieldMeshBuilder(_sprites, startCell, endCell, spaces).Generate());
    renderer->material().setMainTexture(_sprites.background->texture());
    _cellPieces = CellPieces(startCell, endCell, spaces);
    if (_elementClip) {
        _elementClip->setShape(_cellPieces);
    }
}

void FieldBackground::CheckSprites() const {
    const auto& [background, border, innerCorner, outerCorner] = _sprites;
    // The null tests must come first, as the comparisons read through the sprites. The border's
    // rect is compared with its size because the strip's thickness is taken from that rect.
    const bool areUsable = background && border && innerCorner && outerCorner &&
                           border->texture() == background->texture() && border->texture() == innerCorner->texture() &&
                           border->texture() == outerCorner->texture() && border->rect().size() == border->size();
    if (!areUsable) {
        throw InvalidOperationException("Sprites aren't set, don't share the same atlas or mesh type isn't full rect.");
    }
}

Rect FieldBackground::GetHighlightRect() const {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer) {
        return {};
    }
    const Rect bounds = renderer->bounds();
    // The margin is added on each side, so bounds of 9 by 9 become 9.2 by 9.2.
    return Rect::FromMinMax(bounds.min() - kHighlightMargin, bounds.max() + kHighlightMargin);
}

Rect FieldBackground::GetBounds() const {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->bounds() : Rect{};
}

std::vector<Rect> FieldBackground::GetCellRects() const {
    std::vector<Rect> rects;
    for (const Rect& piece : _cellPieces) {
        // The pieces are kept in the field's own frame and transformed at each call, so the result
        // follows an object that has moved since SetData.
        const Vec3 from = object().TransformPoint(Vec3(piece.min(), 0));
        const Vec3 to = object().TransformPoint(Vec3(piece.max(), 0));
        // A negative scale swaps the corners: 0 to 3 becomes 0 to -3, and taking the minimum and
        // maximum again gives -3 to 0.
        rects.push_back(Rect::FromMinMax(glm::min(Vec2(from), Vec2(to)), glm::max(Vec2(from), Vec2(to))));
    }
    return rects;
}

void FieldBackground::DoManagedDispose() {
    View::DoManagedDispose();
    _sprites = {};
    _cellPieces.clear();
    _elementClip = nullptr;
    // Makes a later SetData throw, while GetCellRects just returns an empty list, as the pieces
    // are gone.
    _isDisposed = true;
    if (const Ref<MeshFilter> filter = GetComponent<MeshFilter>()) {
        filter->setMesh(nullptr);
    }
}

}  // namespace calverin
