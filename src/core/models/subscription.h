// For a view that follows one model at a time.
#pragma once

#include "core/models/model.h"

namespace calverin {

/// Puts `model`, which may be empty, into `slot`, and takes the handler from the model that was there along.
template <class TModel>
void MoveSubscription(Ref<TModel>& slot, std::type_identity_t<Ref<TModel>> model,
                      const PropertyChangedHandler& handler) {
    if (slot) {
        slot->propertyChanged().Remove(handler);
    }
    slot = std::move(model);
    if (slot) {
        slot->propertyChanged().Add(handler);
    }
}

}  // namespace calverin
