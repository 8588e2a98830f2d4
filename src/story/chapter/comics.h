// A chapter's comics: pages that are fetched one at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "core/models/model.h"
#include "resources/image_model.h"

namespace calverin {

/// Its parent is its `IComics`.
class IComicsPage : public virtual IModel, public virtual IImageModel {
public:
    virtual bool canShow() const = 0;
    virtual void setCanShow(bool canShow) = 0;
};

class IComics : public virtual IModel {
public:
    virtual std::uint16_t season() const = 0;
    virtual std::uint16_t chapter() const = 0;
    /// In the order of showing.
    virtual const std::vector<Ref<IComicsPage>>& pages() const = 0;
};

}  // namespace calverin
