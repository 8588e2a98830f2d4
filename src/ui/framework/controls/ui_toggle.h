// Controls that are on or off: a check box or switch, and a button that stays down.
#pragma once

#include <vector>

#include "platform/ui/controls/toggle.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/states/state_behaviour.h"

namespace platform {
class Image;
}

namespace calverin {

class IUIToggle : public virtual IUIComponent {
public:
    using ValueChangedCallback = Delegate<void(IUIToggle&)>;

    virtual bool isOn() const = 0;
    virtual void setIsOn(bool value) = 0;

    void AddValueChangedCallback(ValueChangedCallback callback) { _valueChanged.Add(std::move(callback)); }
    void RemoveValueChangedCallback(const ValueChangedCallback& callback) { _valueChanged.Remove(callback); }

protected:
    void AnnounceValue() { _valueChanged.Invoke(*this); }
    void ClearValueChangedCallbacks() { _valueChanged.Clear(); }

private:
    InvocationList<IUIToggle&> _valueChanged;
};

/// Marks an object that is shown while a toggle is on.
class ToggleStateBehaviour final : public UIComponent {};

/// Announces real changes only. Fields, after those of Toggle: onStates.
class UIToggle : public UIControl<Toggle>, public IUIToggle {
public:
    static void DescribeFields(FieldList& fields);

    bool isOn() const override { return Toggle::isOn(); }
    void setIsOn(bool value) override { Toggle::setIsOn(value); }

protected:
    void OnAwake() override;
    void DoManagedDispose() override;

private:
    void OnValueChanged(bool value);

    std::vector<Ref<ToggleStateBehaviour>> _onStates;
};

NAMED_ENUM(UIToggleButtonState, None, Common, Active);

class UIToggleButtonStateBehaviour final : public StateBehaviour<UIToggleButtonState> {};

/// Announces every value that it is given, changed or not; on a click, before it fires as a trigger. While off it shows
/// the sprite that its image began with. Fields: activeButtonImage, stateSwitcher, isAutoSwitch (true).
class UIToggleButton : public UIButton, public IUIToggle {
public:
    static void DescribeFields(FieldList& fields);

    bool isOn() const override { return _isOn; }
    void setIsOn(bool value) override;

    /// When false, a click leaves the switching to the owner.
    bool isAutoSwitch() const { return _isAutoSwitch; }
    void setIsAutoSwitch(bool value) { _isAutoSwitch = value; }

    const Ref<Sprite>& defaultButtonImage() const { return _defaultButtonImage; }
    void setDefaultButtonImage(Ref<Sprite> sprite) { _defaultButtonImage = std::move(sprite); }
    const Ref<Sprite>& activeButtonImage() const { return _activeButtonImage; }
    void setActiveButtonImage(Ref<Sprite> sprite) { _activeButtonImage = std::move(sprite); }

protected:
    void OnAwake() override;
    void OnClick() override;
    void DoManagedDispose() override;

private:
    void UpdateImage();

    bool _isOn = false;
    bool _isAutoSwitch = true;
    Ref<Image> _imageComponent;
    Ref<Sprite> _defaultButtonImage;
    Ref<Sprite> _activeButtonImage;
    Ref<UIToggleButtonStateBehaviour> _stateSwitcher;
};

}  // namespace calverin
