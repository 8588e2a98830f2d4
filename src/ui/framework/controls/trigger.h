// The context through which a list hears which of its items' controls fired.
#pragma once

#include "core/trigger.h"
#include "ui/framework/lists/data_context.h"

namespace calverin {

/// The context of renderers whose items carry a control: it hears which item's control fired.
template <class Item>
class ITriggerContext : public virtual IDataContext {
public:
    virtual void ApplyTrigger(const Ref<Item>& item) = 0;
};

}  // namespace calverin
