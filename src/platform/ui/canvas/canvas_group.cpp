/*
 * Makes the controls below a group refresh their state when its interactable setting changes or
 * begins or ceases to count; alpha and ray blocking are simply read when needed.
 */
#include "platform/ui/canvas/canvas_group.h"

#include "platform/scene/fields.h"
#include "platform/ui/controls/selectable.h"

namespace platform {

void CanvasGroup::DescribeFields(FieldList& fields) {
    fields.Add("alpha", &CanvasGroup::_alpha);
    fields.Add("interactable", &CanvasGroup::_interactable);
    fields.Add("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

void CanvasGroup::setInteractable(bool interactable) {
    if (_interactable != interactable) {
        _interactable = interactable;
        RefreshControls();
    }
}

void CanvasGroup::OnEnable() {
    // An interactable group holds no control back, so switching it on or off changes nothing for
    // them.
    if (!_interactable) {
        RefreshControls();
    }
}

void CanvasGroup::OnDisable() {
    if (!_interactable) {
        RefreshControls();
    }
}

void CanvasGroup::RefreshControls() const {
    for (const Ref<Selectable>& control : object().GetComponentsInChildren<Selectable>()) {
        control->RefreshState();
    }
}

}  // namespace platform
