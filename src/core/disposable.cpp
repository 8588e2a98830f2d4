#include "core/disposable.h"

namespace calverin {

void Disposable::Dispose() {
    // Releasing what the object holds may release the last reference to it.
    const auto pin = weak_from_this().lock();
    WillDispose();
    DoDispose();
}

}  // namespace calverin
