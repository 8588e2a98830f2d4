/*
 * Passes the state of two kinds of on/off control to their visuals and then to their listeners.
 * `UIToggle` leaves the state to the platform's toggle and reacts to its change event, while
 * `UIToggleButton` keeps its own flag and does the work in `setIsOn`. Both update what is seen
 * before they announce, so a listener finds the visuals already in step.
 */
#include "ui/framework/controls/ui_toggle.h"

#include "app/engine/reference_fields.h"
#include "platform/ui/graphics/image.h"

namespace calverin {

void UIToggle::DescribeFields(FieldList& fields) {
    Toggle::DescribeFields(fields);
    fields.Add("onStates", &UIToggle::_onStates);
}

void UIToggle::OnAwake() {
    Toggle::OnAwake();
    onValueChanged.Add(Bind<&UIToggle::OnValueChanged>(this));
}

void UIToggle::DoManagedDispose() {
    DisposeField(_onStates);
    ClearValueChangedCallbacks();
}

void UIToggle::OnValueChanged(bool value) {
    for (const Ref<ToggleStateBehaviour>& state : _onStates) {
        state->SetActive(value);
    }
    AnnounceValue();
}

void UIToggleButton::DescribeFields(FieldList& fields) {
    UIButton::DescribeFields(fields);
    fields.Add("activeButtonImage", &UIToggleButton::_activeButtonImage);
    fields.Add("stateSwitcher", &UIToggleButton::_stateSwitcher);
    fields.Add("isAutoSwitch", &UIToggleButton::_isAutoSwitch);
}

void UIToggleButton::setIsOn(bool value) {
    _isOn = value;
    UpdateImage();
    if (_stateSwitcher) {
        _stateSwitcher->SetState(value ? UIToggleButtonState::Active : UIToggleButtonState::Common);
    }
    AnnounceValue();
}

void UIToggleButton::OnAwake() {
    // The sprite must be remembered before `UpdateImage` can replace it, or switching off would
    // have nothing to return to.
    _imageComponent = GetComponent<Image>();
    if (_imageComponent) {
        _defaultButtonImage = _imageComponent->sprite();
    }
    // It may have been switched on while its window was still inactive.
    UpdateImage();
    UIButton::OnAwake();
}

void UIToggleButton::OnClick() {
    if (_isAutoSwitch) {
        // Switched before the base handles the click, so that click listeners read the new state.
        setIsOn(!_isOn);
    }
    UIButton::OnClick();
}

void UIToggleButton::DoManagedDispose() {
    UIButton::DoManagedDispose();
    ClearValueChangedCallbacks();
    DisposeField(_stateSwitcher);
}

void UIToggleButton::UpdateImage() {
    // A button that is on but has no active sprite keeps the default one; with neither, the image
    // is left as it is.
    const Ref<Sprite>& sprite = _isOn && _activeButtonImage ? _activeButtonImage : _defaultButtonImage;
    if (_imageComponent && sprite) {
        _imageComponent->setSprite(sprite);
    }
}

}  // namespace calverin
