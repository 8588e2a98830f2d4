/*
 * Subscribes to a button's interactability and recolours the shadows on each change. The button
 * comes from the described field, observed on awake, or from setButton, and disposal ends the
 * subscription.
 */
#include "ui/framework/controls/shadow_interactability_indicator.h"

#include "platform/scene/fields.h"
#include "platform/ui/graphics/effects.h"
#include "ui/framework/controls/ui_button.h"

namespace calverin {

void ShadowInteractabilityIndicator::DescribeFields(FieldList& fields) {
    fields.Add("button", &ShadowInteractabilityIndicator::_button);
    fields.Add("shadows", &ShadowInteractabilityIndicator::shadows);
    fields.Add("interactableColor", &ShadowInteractabilityIndicator::interactableColor);
    fields.Add("disabledColor", &ShadowInteractabilityIndicator::disabledColor);
}

void ShadowInteractabilityIndicator::setButton(const Ref<UIButton>& button) {
    // Replacing a button would leave this object's callback registered on the old one, so a second
    // button is refused.
    if (_button) {
        throw InvalidOperationException("Button display already set");
    }
    _button = button;
    ObserveButton();
}

void ShadowInteractabilityIndicator::DoManagedDispose() {
    // The field is emptied first, and the callback is removed only if the button still exists,
    // since the weak reference does not keep it alive.
    if (const Ref<UIButton> observed = std::exchange(_button, nullptr).Lock()) {
        observed->RemoveInteractabilityChangeCallback(
            Bind<&ShadowInteractabilityIndicator::OnInteractabilityChange>(this));
    }
    shadows.clear();
}

void ShadowInteractabilityIndicator::ObserveButton() {
    if (const Ref<UIButton> observed = button()) {
        observed->AddInteractabilityChangeCallback(
            Bind<&ShadowInteractabilityIndicator::OnInteractabilityChange>(this));
        // The button reports only changes, so the present state is applied by hand; otherwise the
        // shadows would keep their old colour until the next change.
        OnInteractabilityChange(observed->interactable());
    }
}

void ShadowInteractabilityIndicator::OnInteractabilityChange(bool interactable) {
    for (const Ref<Shadow>& shadow : shadows) {
        if (shadow) {
            shadow->setEffectColor(interactable ? interactableColor : disabledColor);
        }
    }
}

}  // namespace calverin
