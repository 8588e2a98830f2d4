// The investigation whose missions decide which key-point comics the location launch screen may show.
#pragma once

#include "base/object.h"

namespace calverin {

class IInvestigation;

/// Implemented by the owner of the current investigation.
class ICurrentInvestigation : public virtual Object {
public:
    /// Empty until a chapter is loaded.
    virtual const Ref<IInvestigation>& investigation() const = 0;
};

}  // namespace calverin
