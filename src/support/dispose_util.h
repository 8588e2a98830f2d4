// Releasing an owned object and forgetting it in one step.
#pragma once

#include "base/object.h"

namespace calverin {

template <class T>
void DisposeAndClear(Ref<T>& owned) {
    // The copy keeps the object alive should its disposal reach back and clear the variable.
    if (const Ref<T> object = owned) {
        object->Dispose();
    }
    owned = nullptr;
}

}  // namespace calverin
