// The event source of a control, through which tasks and controllers observe buttons without knowing them.
#pragma once

#include "base/delegate.h"

namespace calverin {

class ITrigger;

using TriggerDidExecuteCallback = Delegate<void(ITrigger&)>;

class ITrigger : public virtual Object {
public:
    /// A trigger holds a callback at most once.
    virtual void AddTriggerCallback(TriggerDidExecuteCallback callback) = 0;
    virtual void RemoveTriggerCallback(const TriggerDidExecuteCallback& callback) = 0;
};

}  // namespace calverin
