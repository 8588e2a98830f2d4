// A chapter's comics: pages that are fetched one at a time. The origin comics open a chapter; the key-point comics
// retell what has happened in it so far.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/math.h"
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

/// Its parent is its `IOriginComicsPage`.
class IComicsBalloon : public virtual IModel {
public:
    /// In fractions of the page's picture, from its top left corner.
    virtual const Rect& rect() const = 0;
    virtual const std::string& localizedText() const = 0;
};

class IOriginComicsPage : public virtual IComicsPage {
public:
    virtual const std::vector<Ref<IComicsBalloon>>& balloons() const = 0;
};

class IKeyPointComicsPage : public virtual IComicsPage {
public:
    virtual std::uint16_t num() const = 0;
    virtual const std::string& localizedDesc() const = 0;
    /// The missions that must all be completed before the page is shown.
    virtual const std::vector<std::uint16_t>& dependencies() const = 0;
};

}  // namespace calverin
