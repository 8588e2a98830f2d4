// A list of friends to invite. Nothing in the game opens it yet, so its controls are only there to be read.
#pragma once

#include <string>

#include "ui/framework/controls/ui_image.h"
#include "ui/framework/controls/ui_toggle.h"
#include "ui/framework/fitters/ui_window_header.h"
#include "ui/framework/lists/data_renderer.h"
#include "ui/framework/views/ui_window.h"

namespace calverin {

/// Fields: headerDisplay, subtitleDisplay, allFriendsToggle, inviteButton.
class UIInviteFriendsWindow final : public UIWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::InviteFriends; }
    const Ref<UIRichText>& subtitleDisplay() const { return _subtitleDisplay; }
    const Ref<IUIToggle>& allFriendsToggle() const { return _allFriendsToggle; }
    const Ref<UIButton>& inviteButton() const { return _inviteButton; }

    void Setup(std::string subtitle) { _subtitleDisplay->setText(std::move(subtitle)); }

private:
    Ref<UIWindowHeader> _headerDisplay;
    Ref<UIRichText> _subtitleDisplay;
    Ref<IUIToggle> _allFriendsToggle;
    Ref<UIButton> _inviteButton;
};

/// It draws nothing from its model. Fields: nameDisplay, selectToggle, avaDisplay.
class InviteFriendRenderer final : public DataRenderer<IModel> {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<UIRichText>& nameDisplay() const { return _nameDisplay; }
    const Ref<IUIToggle>& selectToggle() const { return _selectToggle; }
    const Ref<UIImage>& avaDisplay() const { return _avaDisplay; }

    std::string ToString() const override { return "InviteFriendRenderer{}"; }

private:
    void OnDataChanged(const PropertyChangedEventArgs&) override {}

    Ref<UIRichText> _nameDisplay;
    Ref<IUIToggle> _selectToggle;
    Ref<UIImage> _avaDisplay;
};

}  // namespace calverin
