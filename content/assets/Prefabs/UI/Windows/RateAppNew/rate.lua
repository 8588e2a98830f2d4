-- Asks for a review in the store.
local parts = require "_shop_parts"
local ui = require "kit.ui"

template("RateAppNewWindow", ui.window {
    as = "UIRateAppWindow", size = {1240, 740}, key = "window_rate_app_new_intro",
    with.UIRateAppWindow {okButtonDisplay = "Ok", textDisplay = "Text"},
    parts.portrait {who = "Calverin", at = {-360, 40}},
    ui.row {at = {190, 160}, size = {640, 120}, spacing = 0, times(5, function() return ui.icon {sprite = "Kit/Star", size = {116, 116}, motion = "Pulse"} end)},
    ui.label {"Text", key = "window_rate_app_new_text", fontSize = 44, at = {190, -10}, size = {660, 200}},
    ui.button {"Ok", key = "window_rate_app_new_button_ok", color = "Green", anchor = "Bottom", at = {0, 134}, size = {420, 132}},
})
