-- The list of friends to ask, and one of its entries.
local ui = require "kit.ui"

local friend = template("InviteFriendRenderer", ui.card {
    "Friend", size = {800, 124},
    with.InviteFriendRenderer {nameDisplay = "Name", selectToggle = "Select", avaDisplay = "Picture"},
    ui.icon {"Picture", sprite = "Icons/Community/1", anchor = "Left", at = {76, 2}, size = {96, 96}},
    ui.label {"Name", align = "Left", fill = {140, 20, 130, 16}},
    ui.checkbox {"Select", anchor = "Right", at = {-76, 2}},
})

template("InviteFriendsWindow", ui.window {
    as = "UIInviteFriendsWindow", size = {1040, 940}, header = true, key = "invite_friends_default_title",
    with.UIInviteFriendsWindow {headerDisplay = "Ribbon", subtitleDisplay = "Subtitle", allFriendsToggle = "All", inviteButton = "Invite"},
    ui.label {"Subtitle", text = "Choose whom to ask.", fontSize = 42, at = {0, 300}, size = {860, 70}},
    ui.well {at = {0, 24}, size = {860, 450}, ui.list {item = friend, vertical = true, spacing = 8, align = "UpperCenter", fill = 24}},
    ui.checkbox {"All", anchor = "Bottom", at = {-390, 150}},
    ui.label {key = "invite_friends_window_all_select", align = "Left", anchor = "Bottom", at = {-160, 150}, size = {340, 60}},
    ui.button {"Invite", key = "invite_friends_window_ask_button", color = "Green", anchor = "Bottom", at = {240, 144}},
})
