// A plain event: a handler may be added more than once, and a raise calls the handlers that were there when it began.
#pragma once

#include <memory>
#include <vector>

#include "base/delegate.h"

namespace platform {

/// The handler list of all events. It is copied on write, so a raise allocates nothing.
class EventCore {
public:
    bool empty() const { return !_handlers || _handlers->empty(); }
    void Clear() { _handlers.reset(); }

protected:
    using Handlers = std::vector<DelegateCore>;

    void AddHandler(DelegateCore handler);
    bool RemoveHandler(const DelegateCore& handler);
    bool HasHandler(const DelegateCore& handler) const;

    std::shared_ptr<const Handlers> snapshot() const { return _handlers; }

private:
    Handlers& Unshared();

    std::shared_ptr<Handlers> _handlers;
};

template <class... Args>
class Event : public EventCore {
public:
    using Handler = Delegate<void(Args...)>;

    /// An empty handler is ignored.
    void Add(Handler handler) { AddHandler(std::move(handler)); }

    /// Removes one subscription, the latest, and tells whether there was any.
    bool Remove(const Handler& handler) { return RemoveHandler(handler); }

    bool Contains(const Handler& handler) const { return HasHandler(handler); }

    void Raise(Args... args) const {
        if (empty()) {
            return;
        }
        const auto handlers = snapshot();
        for (const DelegateCore& handler : *handlers) {
            Handler::Call(handler, args...);
        }
    }
};

}  // namespace platform
