// The tiles under the board's cells and the frame round them, as one mesh from one atlas.
#pragma once

#include <vector>

#include "match3/model/position.h"
#include "presentation/views/view.h"

namespace platform {
class ClipArea;
class Sprite;
}  // namespace platform

namespace calverin {

class IFieldBackground : public virtual IView {
public:
    /// The field's cells are those from `startCell` to `endCell` inclusive, less the spaces.
    virtual void SetData(Position startCell, Position endCell, const std::vector<Position>& spaces) = 0;
    /// The bounds with a little room round them.
    virtual Rect GetHighlightRect() const = 0;
    /// In the world.
    virtual Rect GetBounds() const = 0;
    /// The cells, as rectangles in the world that do not overlap; none before the first `SetData`.
    virtual std::vector<Rect> GetCellRects() const = 0;
};

/// A hole is any position that is no cell. The frame lies in the holes, along their edges.
struct FieldSprites {
    Ref<Sprite> background;
    /// The strip along the left edge of a hole; its width is the frame's thickness.
    Ref<Sprite> border;
    /// Both for the top left corner of a hole: between two cells, and where one cell touches only that corner.
    Ref<Sprite> innerCorner;
    Ref<Sprite> outerCorner;
};

/// Its object lies at the field's origin, and has a `MeshFilter` and a `MeshRenderer`. Each build also fits the clip of
/// the elements, when there is one, to the cells: what falls in through a hole shows only once it reaches a cell.
class FieldBackground final : public View, public IFieldBackground {
public:
    static void DescribeFields(FieldList& fields);

    void SetData(Position startCell, Position endCell, const std::vector<Position>& spaces) override;
    Rect GetHighlightRect() const override;
    Rect GetBounds() const override;
    std::vector<Rect> GetCellRects() const override;

private:
    void DoManagedDispose() override;
    void CheckSprites() const;

    FieldSprites _sprites;
    /// May be missing. Its object lies at the field's origin too.
    Ref<ClipArea> _elementClip;
    /// The cells in the field's frame, as the clip takes them.
    std::vector<Rect> _cellPieces;
    bool _isDisposed = false;
};

}  // namespace calverin
