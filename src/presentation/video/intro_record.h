// Whether the current player has seen the intro, and the record that they have.
#pragma once

#include "base/object.h"
#include "core/result.h"

namespace calverin {

/// Implemented by whoever holds the current player.
class IIntroRecord : public virtual Object {
public:
    virtual bool introShowed() const = 0;
    /// Sets the flag on the current player; `SaveIntroShowed` then stores it.
    virtual void MarkIntroShowed() = 0;
    virtual void SaveIntroShowed(DidComplete onComplete) = 0;
};

}  // namespace calverin
