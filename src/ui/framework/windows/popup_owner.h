// Whoever keeps windows or hints, and can make them before they are first shown.
#pragma once

#include "base/object.h"

namespace calverin {

class IPopupOwner : public virtual Object {
public:
    /// With `isSoft`, only what the player may meet before a level starts.
    virtual void PreparePopups(bool isSoft) = 0;
};

}  // namespace calverin
