// A window through which the renderers below an object show, while each keeps its own place in the drawing order.
#pragma once

#include <vector>

#include "base/math.h"
#include "platform/scene/behaviour.h"

namespace platform {

class Camera;
class DrawList;

/// Confines what is drawn below its object to an upright rectangle of its own frame, `size` around `offset`, or to a
/// shape made of several. Unlike a `SpriteMask` it gathers nothing into a sorting group, so what it confines still
/// sorts among everything else. Within another one, only what both let through shows. It holds for the cameras that
/// see its own layer.
class ClipArea final : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

    Vec2 offset() const { return _offset; }
    void setOffset(Vec2 offset) { _offset = offset; }
    Vec2 size() const { return _size; }
    void setSize(Vec2 size) { _size = size; }

    /// Takes the union of `pieces`, upright rectangles of its frame that do not overlap, in place of the rectangle;
    /// none hides everything. A draw that crosses from one piece into another is built only once.
    void setShape(std::vector<Rect> pieces);
    /// Back to the rectangle.
    void clearShape();

    /// Narrows the list's clip by this area alone, when it is enabled and `camera` sees its layer. The areas above it
    /// are the draw order's to add, which finds them once for every change of the hierarchy.
    void Confine(DrawList& list, const Camera& camera) const;

private:
    Vec2 _offset{0, 0};
    Vec2 _size{1, 1};
    std::vector<Rect> _shape;
    bool _isShaped = false;
};

}  // namespace platform
