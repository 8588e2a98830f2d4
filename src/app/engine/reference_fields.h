// Releasing what a behaviour's template fields refer to. An owner that only drops a field assigns null to it.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "core/disposable.h"

namespace calverin {

/// Empties the field, and disposes its target if that is disposable.
template <class T>
void DisposeField(Ref<T>& field) {
    if (const Ref<IDisposable> target = TryAs<IDisposable>(std::exchange(field, nullptr))) {
        target->Dispose();
    }
}

/// A target that is listed twice is disposed once.
template <class T>
void DisposeField(std::vector<Ref<T>>& field) {
    const std::vector<Ref<T>> targets = std::exchange(field, {});
    for (auto target = targets.begin(); target != targets.end(); ++target) {
        if (std::find(targets.begin(), target, *target) == target) {
            Ref<T> first = *target;
            DisposeField(first);
        }
    }
}

template <class... Fields>
void DisposeFields(Fields&... fields) {
    (DisposeField(fields), ...);
}

}  // namespace calverin
