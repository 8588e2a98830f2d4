// Explicit release. `Dispose` is a repeatable reset and not destruction: a disposed object may still be read, set up
// again or pooled.
#pragma once

#include "base/object.h"

namespace calverin {

class IDisposable : public virtual Object {
public:
    virtual void Dispose() = 0;
};

class Disposable : public virtual IDisposable {
public:
    void Dispose() override;

protected:
    /// Runs before anything is released, and may refuse the disposal by throwing.
    virtual void WillDispose() {}

    /// For base classes, which release their own state around the call to their base.
    virtual void DoDispose() { DoManagedDispose(); }

    /// Where a concrete class drops its references and clears its collections.
    virtual void DoManagedDispose() {}
};

}  // namespace calverin
