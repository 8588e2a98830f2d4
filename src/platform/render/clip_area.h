// A window through which the renderers below an object show, while each keeps its own place in the drawing order.
#pragma once

#include "base/math.h"
#include "platform/scene/behaviour.h"

namespace platform {

class Camera;
class DrawList;

/// Confines what is drawn below its object to an upright rectangle of its own frame, `size` around `offset`. Unlike a
/// `SpriteMask` it gathers nothing into a sorting group, so what it confines still sorts among everything else. Within
/// another one, only what both let through shows. It holds for the cameras that see its own layer.
class ClipArea final : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

    Vec2 offset() const { return _offset; }
    void setOffset(Vec2 offset) { _offset = offset; }
    Vec2 size() const { return _size; }
    void setSize(Vec2 size) { _size = size; }

    /// Narrows the list's clip by this area and by each enabled one above it.
    void Confine(DrawList& list, const Camera& camera) const;

private:
    Vec2 _offset{0, 0};
    Vec2 _size{1, 1};
};

}  // namespace platform
