// Shows how many boosters a window grants or sells: the booster windows write the count, the booster buttons' switcher
// draws it.
#pragma once

#include "base/object.h"

namespace calverin {

/// One to three boosters; another count shows none.
class IBoosterCounterStateBehaviour : public virtual Object {
public:
    virtual int count() const = 0;
    virtual void setCount(int count) = 0;
};

}  // namespace calverin
