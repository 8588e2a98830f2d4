// A model that keeps the sprite of its icon, which the icon loaders fill in.
#pragma once

#include "base/object.h"

namespace platform {
class Sprite;
}

namespace calverin {

template <class Data>
class IResource;

class IIconModel : public virtual Object {
public:
    virtual Ref<IResource<Sprite>> iconRes() const = 0;
    virtual void setIconRes(Ref<IResource<Sprite>> resource) = 0;
};

}  // namespace calverin
