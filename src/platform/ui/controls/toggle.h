// A control that a click switches on and off, and the group that keeps at most one of several on.
//
// Template fields of Toggle, after those of Selectable: isOn, graphic (shown while on), group.
// Of ToggleGroup: allowSwitchOff.
#pragma once

#include <vector>

#include "base/event.h"
#include "platform/ui/controls/selectable.h"

namespace platform {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

    /// Whether the last toggle that is on may be switched off.
    bool allowSwitchOff() const { return _allowSwitchOff; }
    void setAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> OthersThatAreOn(const Toggle& toggle) const;

    bool _allowSwitchOff = false;
    std::vector<Weak<Toggle>> _members;
};

class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void DescribeFields(FieldList& fields);

    /// Raised only for a real change. In a group, the toggle that goes off is announced before the one that goes on.
    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void setIsOn(bool isOn);
    const Ref<ToggleGroup>& group() const { return _group; }
    void setGroup(Ref<ToggleGroup> group);

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnAttached() override;
    void OnEnable() override;

private:
    bool isGoverned() const;
    void JoinGroup();
    void SwitchOthersOff();
    void ShowValue(float fadeSeconds) const;

    bool _isOn = false;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
};

}  // namespace platform
