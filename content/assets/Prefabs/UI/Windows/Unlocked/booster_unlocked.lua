-- A booster that has just become available, and how many of it the player is given.
local items = require "_level_items"
local ui = require "kit.ui"

template("BoosterUnlockedWindow", ui.window {
    as = "UIBoosterUnlockedWindow", size = {940, 900}, key = "booster_unlocked_window_title", close = false, night = true,
    sound = "ShowInvestigationPrize",
    with.UIBoosterUnlockedWindow {continueButton = "Continue", icon = "Icon", about = "About", stateBehaviour = "Amount"},
    ui.shine {at = {0, 120}, size = {560, 560}},
    ui.icon {at = {0, 120}, size = {360, 360}, motion = "Breathe"},
    items.count {at = {180, 10}},
    ui.divider {at = {0, -86}},
    ui.label {"About", style = "light", fontSize = 42, at = {0, -166}, size = {760, 120}},
    ui.button {"Continue", key = "booster_unlocked_window_continue_button", color = "Green", anchor = "Bottom", at = {0, 140}, size = {440, 140}},
})
