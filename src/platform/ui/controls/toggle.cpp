/*
 * Switches a toggle on or off and keeps its group consistent while doing so. Clicks and code both
 * go through `setIsOn`, which asks the group whether the change is allowed, turns the other
 * members off, fades the graphic and then raises the event. The group holds weak references, which
 * toggles add themselves in `JoinGroup`.
 */
#include "platform/ui/controls/toggle.h"

#include "platform/scene/fields.h"
#include "platform/ui/graphics/graphic.h"

namespace platform {

void ToggleGroup::DescribeFields(FieldList& fields) {
    fields.Add("allowSwitchOff", &ToggleGroup::_allowSwitchOff);
}

std::vector<Ref<Toggle>> ToggleGroup::OthersThatAreOn(const Toggle& toggle) const {
    std::vector<Ref<Toggle>> others;
    for (const Weak<Toggle>& member : _members) {
        const Ref<Toggle> other = member.Lock();
        // A toggle that moved to another group is still listed here, so its present group is
        // checked too.
        if (other && other != &toggle && !other->isDestroyed() && other->group() == this && other->isOn()) {
            others.push_back(other);
        }
    }
    return others;
}

void Toggle::DescribeFields(FieldList& fields) {
    Selectable::DescribeFields(fields);
    fields.Add("isOn", &Toggle::_isOn);
    fields.Add("graphic", &Toggle::_graphic);
    fields.Add("group", &Toggle::_group);
}

void Toggle::setIsOn(bool isOn) {
    constexpr float kFadeSeconds = 0.1f;
    const bool mustStayOn = isGoverned() && !_group->allowSwitchOff() && _group->OthersThatAreOn(*this).empty();
    if (isOn == _isOn || (!isOn && mustStayOn)) {
        return;
    }
    // Handlers run below may drop the last outside reference to this toggle.
    const Ref<Toggle> self = Self(this);
    // Set before the others are switched off: each of them may go off only because it finds this
    // one on.
    _isOn = isOn;
    SwitchOthersOff();
    ShowValue(kFadeSeconds);
    onValueChanged.Raise(_isOn);
}

void Toggle::setGroup(Ref<ToggleGroup> group) {
    _group = std::move(group);
    JoinGroup();
    SwitchOthersOff();
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) {
        setIsOn(!_isOn);
    }
}

void Toggle::OnAttached() {
    JoinGroup();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SwitchOthersOff();
    ShowValue(0);
}

bool Toggle::isGoverned() const {
    return _group && _group->enabled();
}

void Toggle::JoinGroup() {
    if (_group) {
        // Removing its own entry first keeps a toggle that joins twice from being listed twice.
        std::erase_if(_group->_members, [this](const Weak<Toggle>& member) { return !member || member.get() == this; });
        _group->_members.push_back(Self(this));
    }
}

void Toggle::SwitchOthersOff() {
    if (_isOn && isGoverned()) {
        for (const Ref<Toggle>& other : _group->OthersThatAreOn(*this)) {
            other->setIsOn(false);
        }
    }
}

void Toggle::ShowValue(float fadeSeconds) const {
    if (_graphic) {
        _graphic->CrossFadeColor(Color::White().WithAlpha(_isOn ? 1 : 0), fadeSeconds);
    }
}

}  // namespace platform
