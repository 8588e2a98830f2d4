// Answering stored completion callbacks once.
#pragma once

#include <type_traits>
#include <utility>

#include "core/callback_list.h"
#include "core/result.h"

namespace calverin {

/// Empties the place and then calls what it held, so the callback may store its successor there. The default answer
/// is a success.
template <std::derived_from<Result> R>
void InvokeAndClear(Delegate<void(const R&)>& callback, const std::type_identity_t<R>& result = {}) {
    std::exchange(callback, nullptr)(result);
}

/// An empty error is a success.
template <std::derived_from<Result> R>
void InvokeAndClear(Delegate<void(const R&)>& callback, Ref<Error> error) {
    InvokeAndClear(callback, R(std::move(error)));
}

template <class T>
void InvokeAndClear(DidCompleteWith<T>& callback, std::type_identity_t<T> data) {
    InvokeAndClear(callback, ResultOf<T>::Success(std::move(data)));
}

inline void InvokeAndClear(Action& callback) {
    std::exchange(callback, nullptr)();
}

/// Calls every callback and then empties the list.
template <bool kLive>
void InvokeAndClear(TypedInvocationGroup<kLive, const Result&>& callbacks, const Result& result = {}) {
    callbacks.Invoke(result);
    callbacks.Clear();
}

}  // namespace calverin
