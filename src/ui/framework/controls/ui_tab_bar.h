// Tabs, each of which shows one page.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/framework/controls/ui_toggle.h"

namespace calverin {

/// Clicks audibly only when the click changes it.
class UITabButton final : public UIToggle {
public:
    void OnPointerClick(PointerEvent& event) override;

private:
    UISoundLookup _sounds;
};

class UITabContent final : public UIComponent {};

/// Starts on its first tab. The buttons share a toggle group. Fields: buttons, contents (in the same order),
/// isSortable.
class UITabBar final : public UIComponent {
public:
    static void DescribeFields(FieldList& fields);

    std::uint16_t selectedTabIndex() const { return _selectedTabIndex; }
    void setSelectedTabIndex(std::uint16_t index);
    /// Whether the buttons are restacked so that the selected one lies on top.
    bool isSortable() const { return _isSortable; }
    void setIsSortable(bool value) { _isSortable = value; }

private:
    void OnStart() override;
    void DoManagedDispose() override;

    void OnTabChanged(IUIToggle& toggle);
    void SortTabs();

    std::vector<Ref<UITabButton>> _buttons;
    std::vector<Ref<UITabContent>> _contents;
    bool _isSortable = false;
    std::uint16_t _selectedTabIndex = 0;
};

}  // namespace calverin
