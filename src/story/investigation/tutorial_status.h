// What the investigation needs to know of the tutorial.
#pragma once

#include "base/object.h"

namespace calverin {

/// The tutorial's popup controller is one.
class ITutorialStatus : public virtual Object {
public:
    virtual bool IsTutorialShowing() const = 0;
};

}  // namespace calverin
