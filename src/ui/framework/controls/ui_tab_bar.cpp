/*
 * Ties a row of toggle buttons to pages by position. Switching a button on or off makes it
 * announce itself, and the handler that `OnStart` hooks up then records the index, restacks the
 * buttons and shows or hides the page at that index. Until `OnStart` has run nothing listens to
 * the buttons, and it resets the selection to the first tab.
 */
#include "ui/framework/controls/ui_tab_bar.h"

#include "app/engine/reference_fields.h"
#include "base/format.h"
#include "core/log.h"

namespace calverin {

void UITabButton::OnPointerClick(PointerEvent& event) {
    const bool wasOn = isOn();
    UIToggle::OnPointerClick(event);
    if (isOn() != wasOn) {
        _sounds.Play(*this, SoundEffect::ButtonClick);
    }
}

void UITabBar::DescribeFields(FieldList& fields) {
    fields.Add("buttons", &UITabBar::_buttons);
    fields.Add("contents", &UITabBar::_contents);
    fields.Add("isSortable", &UITabBar::_isSortable);
}

void UITabBar::setSelectedTabIndex(std::uint16_t index) {
    if (_buttons.empty()) {
        throw InvalidOperationException("You should set buttons first.");
    }
    if (index >= _buttons.size()) {
        throw ArgumentOutOfRangeException(
            "selectedTabIndex",
            Concat("Selected tab index can't be greater than or equal to buttons count (", _buttons.size(), ")"));
    }
    _selectedTabIndex = index;
    // The page is not touched here: it follows from the button's announcement, which comes only if
    // the button was off.
    _buttons[index]->setIsOn(true);
}

void UITabBar::OnStart() {
    if (_buttons.empty() || _contents.empty()) {
        return;
    }
    for (const Ref<UITabButton>& button : _buttons) {
        // The state is set before the callback is added, so that this button's starting value does
        // not reach `OnTabChanged`.
        button->setIsOn(button == _buttons.front());
        button->AddValueChangedCallback(Bind<&UITabBar::OnTabChanged>(this));
    }
    for (std::size_t index = 0; index < _contents.size(); ++index) {
        if (index >= _buttons.size()) {
            ULog::Warn("There is excess tabs in " + ToString());
        }
        // A page without a button is still hidden.
        _contents[index]->SetActive(index == 0);
    }
    _selectedTabIndex = 0;
    SortTabs();
}

void UITabBar::DoManagedDispose() {
    DisposeFields(_buttons, _contents);
    _selectedTabIndex = 0;
}

void UITabBar::OnTabChanged(IUIToggle& toggle) {
    const auto button = std::find(_buttons.begin(), _buttons.end(), &toggle);
    _selectedTabIndex = static_cast<std::uint16_t>(button - _buttons.begin());
    SortTabs();
    if (_selectedTabIndex < _contents.size()) {
        _contents[_selectedTabIndex]->SetActive(toggle.isOn());
    }
}

void UITabBar::SortTabs() {
    if (!_isSortable) {
        return;
    }
    const int last = static_cast<int>(_buttons.size()) - 1;
    // With five buttons and index 2 selected, the calls are 2 to 4, 3 to 1, 4 to 0, 1 to 1, 0 to
    // 0.
    _buttons[_selectedTabIndex]->setOrderIndex(last);
    for (int index = _selectedTabIndex + 1; index <= last; ++index) {
        _buttons[index]->setOrderIndex(last - index);
    }
    for (int index = _selectedTabIndex - 1; index >= 0; --index) {
        _buttons[index]->setOrderIndex(index);
    }
}

}  // namespace calverin
