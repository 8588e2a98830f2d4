// The callbacks behind every trigger, and a trigger that code fires.
#pragma once

#include "core/callback_list.h"
#include "core/disposable.h"
#include "core/trigger.h"

namespace calverin {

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

/// The context of renderers whose items carry a control: it hears which item's control fired.
template <class Item>
class ITriggerContext : public virtual Object {
public:
    virtual void ApplyTrigger(const Ref<Item>& item) = 0;
};

}  // namespace calverin
