// Work that is done once a frame, for as long as it is registered.
#pragma once

#include "core/disposable.h"

namespace calverin {

class IUpdatable : public virtual Object {
public:
    virtual void Update() = 0;
};

class IUpdateManager : public virtual IDisposable {
public:
    /// Throws for one that is registered already.
    virtual void RegisterForUpdate(const Ref<IUpdatable>& updatable) = 0;
    virtual void CancelUpdate(const Ref<IUpdatable>& updatable) = 0;
};

}  // namespace calverin
