#include "base/event.h"

#include <algorithm>

namespace platform {

void EventCore::AddHandler(DelegateCore handler) {
    if (!handler) {
        return;
    }
    Handlers& handlers = Unshared();
    std::erase_if(handlers, [](const DelegateCore& old) { return old.isStale(); });
    handlers.push_back(std::move(handler));
}

bool EventCore::RemoveHandler(const DelegateCore& handler) {
    if (!HasHandler(handler)) {
        return false;
    }
    Handlers& handlers = Unshared();
    handlers.erase(std::prev(std::find(handlers.rbegin(), handlers.rend(), handler).base()));
    return true;
}

bool EventCore::HasHandler(const DelegateCore& handler) const {
    return _handlers && std::find(_handlers->begin(), _handlers->end(), handler) != _handlers->end();
}

EventCore::Handlers& EventCore::Unshared() {
    if (!_handlers) {
        _handlers = std::make_shared<Handlers>();
    } else if (_handlers.use_count() > 1) {
        _handlers = std::make_shared<Handlers>(*_handlers);
    }
    return *_handlers;
}

}  // namespace platform
