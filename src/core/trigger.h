// The event source of a control, through which tasks and controllers observe buttons without knowing them; the
// callbacks behind every trigger, and a trigger that code fires.
#pragma once

#include "base/delegate.h"
#include "core/callback_list.h"
#include "core/disposable.h"

namespace calverin {

class ITrigger;

using TriggerDidExecuteCallback = Delegate<void(ITrigger&)>;

class ITrigger : public virtual Object {
public:
    /// A trigger holds a callback at most once.
    virtual void AddTriggerCallback(TriggerDidExecuteCallback callback) = 0;
    virtual void RemoveTriggerCallback(const TriggerDidExecuteCallback& callback) = 0;
};

/// Makes a class a trigger. A callback added or removed while it fires counts from the next time.
class TriggerSource : public virtual ITrigger {
public:
    void AddTriggerCallback(TriggerDidExecuteCallback callback) override { _callbacks.Add(std::move(callback)); }
    void RemoveTriggerCallback(const TriggerDidExecuteCallback& callback) override { _callbacks.Remove(callback); }

protected:
    void FireTrigger() { _callbacks.Invoke(*this); }
    void ClearTriggerCallbacks() { _callbacks.Clear(); }

private:
    InvocationList<ITrigger&> _callbacks;
};

class Trigger final : public Disposable, public TriggerSource {
public:
    void Invoke() { FireTrigger(); }

private:
    void DoManagedDispose() override { ClearTriggerCallbacks(); }
};

}  // namespace calverin
