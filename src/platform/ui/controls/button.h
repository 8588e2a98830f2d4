// A control that reports clicks. Its template fields are those of Selectable.
#pragma once

#include "base/event.h"
#include "platform/ui/controls/selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
public:
    /// Raised only while `IsInteractable`.
    Event<> onClick;

    /// What a click does, for a key that stands for one.
    void Click() {
        if (IsInteractable()) {
            onClick.Raise();
        }
    }

    void OnPointerClick(PointerEvent&) override { Click(); }
};

}  // namespace platform
