/*
 * Binds the scene fields of the invite window and of its friend row to their members; the window
 * first registers those of UIWindow, while the row registers just its own three.
 */
#include "ui/windows/feedback/invite_friends_window.h"

namespace calverin {

void UIInviteFriendsWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("headerDisplay", &UIInviteFriendsWindow::_headerDisplay);
    fields.Add("subtitleDisplay", &UIInviteFriendsWindow::_subtitleDisplay);
    fields.Add("allFriendsToggle", &UIInviteFriendsWindow::_allFriendsToggle);
    fields.Add("inviteButton", &UIInviteFriendsWindow::_inviteButton);
}

void InviteFriendRenderer::DescribeFields(FieldList& fields) {
    fields.Add("nameDisplay", &InviteFriendRenderer::_nameDisplay);
    fields.Add("selectToggle", &InviteFriendRenderer::_selectToggle);
    fields.Add("avaDisplay", &InviteFriendRenderer::_avaDisplay);
}

}  // namespace calverin
