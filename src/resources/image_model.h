// A model that keeps the sprite of its large picture, which the image loaders fill in.
#pragma once

#include "resources/icon_model.h"

namespace calverin {

class IImageModel : public virtual Object {
public:
    virtual Ref<IResource<Sprite>> imageRes() const = 0;
    virtual void setImageRes(Ref<IResource<Sprite>> resource) = 0;
};

}  // namespace calverin
