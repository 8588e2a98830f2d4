// The group events that a system listens to between its initialisation and its tear-down.
#pragma once

#include <functional>
#include <vector>

#include "match3/model/entities.h"

namespace calverin {

class GroupSubscriptions {
public:
    template <class E>
    using Handler = std::type_identity_t<Delegate<void(E&, const ecs::Component&)>>;

    /// Either handler may be empty. The group is kept alive for as long as it is listened to.
    template <class E>
    void Add(const ecs::Group<E>& group, Handler<E> onAdded, Handler<E> onRemoved = nullptr) {
        if (onAdded) {
            group.entityAdded().Add(onAdded);
            _cancellations.push_back([group, onAdded] { group.entityAdded().Remove(onAdded); });
        }
        if (onRemoved) {
            group.entityRemoved().Add(onRemoved);
            _cancellations.push_back([group, onRemoved] { group.entityRemoved().Remove(onRemoved); });
        }
    }

    void Clear() {
        for (const auto& cancel : std::exchange(_cancellations, {})) {
            cancel();
        }
    }

private:
    std::vector<std::function<void()>> _cancellations;
};

}  // namespace calverin
