// A view that the pointer hits through a collider.
#pragma once

#include "base/object.h"

namespace platform {
class Collider2D;
}

namespace calverin {

class ICollider2D : public virtual Object {
public:
    /// May be empty.
    virtual Ref<Collider2D> GetCollider() const = 0;
};

}  // namespace calverin
