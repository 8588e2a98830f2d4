// Sets of subscribers. Both kinds hold a callback at most once, and differ in what a change during a pass does:
// a `CallbackList` walks the live list, so one added is called and one removed is skipped; an `InvocationList` walks
// a snapshot.
#pragma once

#include <memory>
#include <vector>

#include "base/delegate.h"

namespace calverin {

class InvocationGroup {
public:
    InvocationGroup() = default;
    InvocationGroup(const InvocationGroup&) = delete;
    InvocationGroup& operator=(const InvocationGroup&) = delete;

    bool empty() const;

    /// Also ends a live pass, once the current callback has returned, and lets go of the room that many callbacks took.
    void Clear();

    /// Like `Clear`, but refuses to run during a pass.
    void Dispose();

protected:
    struct State;

    /// One walk over the callbacks. It survives the destruction of its list, and passes may nest.
    class Pass {
    public:
        enum class Over { LiveList, Snapshot };

        Pass(const InvocationGroup& group, Over over);
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass();

        /// Null at the end.
        const DelegateCore* Next();

    private:
        friend InvocationGroup;

        std::shared_ptr<State> _state;
        Over _over;
        std::vector<DelegateCore> _snapshot;
        std::size_t _next = 0;
    };

    bool AddCallback(DelegateCore callback);
    bool RemoveCallback(const DelegateCore& callback);

private:
    std::shared_ptr<State> _state;
};

template <bool kLive, class... Args>
class TypedInvocationGroup : public InvocationGroup {
public:
    using Callback = Delegate<void(Args...)>;

    /// False for an empty callback and for one that is there already.
    bool Add(Callback callback) { return AddCallback(std::move(callback)); }
    bool Remove(const Callback& callback) { return RemoveCallback(callback); }

    void Invoke(Args... args) const {
        if (empty()) {
            return;
        }
        Pass pass(*this, kLive ? Pass::Over::LiveList : Pass::Over::Snapshot);
        while (const DelegateCore* callback = pass.Next()) {
            Callback::Call(*callback, args...);
        }
    }
};

template <class... Args>
using CallbackList = TypedInvocationGroup<true, Args...>;

template <class... Args>
using InvocationList = TypedInvocationGroup<false, Args...>;

}  // namespace calverin
