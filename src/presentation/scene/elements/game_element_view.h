// What the board asks of the view of an element.
#pragma once

#include <string_view>

#include "base/object.h"

namespace calverin {

class IGameElementView : public virtual Object {
public:
    virtual void SetState(std::string_view state) = 0;
    /// The name of the element's colour.
    virtual void SetSkin(std::string_view skinName) = 0;
};

}  // namespace calverin
