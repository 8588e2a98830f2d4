// Colours the shadows of a button's lettering by whether the button can be pressed.
#pragma once

#include <vector>

#include "app/engine/entity_behaviour.h"

namespace platform {
class Shadow;
}

namespace calverin {

class UIButton;

/// Fields: button, shadows, interactableColor, disabledColor.
class ShadowInteractabilityIndicator final : public DisposableEntityBehaviour {
public:
    static void DescribeFields(FieldList& fields);

    Ref<UIButton> button() const { return _button.Lock(); }
    /// Only for an indicator that has none.
    void setButton(const Ref<UIButton>& button);

    /// Empty slots are skipped.
    std::vector<Ref<Shadow>> shadows;
    Color interactableColor;
    Color disabledColor;

private:
    void OnAwake() override { ObserveButton(); }
    void DoManagedDispose() override;
    void ObserveButton();
    void OnInteractabilityChange(bool interactable);

    Weak<UIButton> _button;
};

}  // namespace calverin
