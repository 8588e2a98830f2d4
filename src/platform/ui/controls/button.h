// A control that reports clicks. Its template fields are those of Selectable.
#pragma once

#include "base/event.h"
#include "platform/ui/controls/selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
public:
    /// Raised only while `IsInteractable`.
    Event<> onClick;

    void OnPointerClick(PointerEvent&) override {
        if (IsInteractable()) {
            onClick.Raise();
        }
    }
};

}  // namespace platform
