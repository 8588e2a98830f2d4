-- The window that shows how long a task has to go, and sells its end. The chapter supplies the picture, which keeps its
-- own size and stands on the floor of the niche.
local ui = require "kit.ui"

template("ActionTimerCompleteWindow", ui.window {
    as = "UIActionTimerCompleteWindow", size = {1360, 780}, header = true, text = "Watch the window",
    with.UIActionTimerCompleteWindow {
        headerDisplay = "Ribbon", motivationDisplay = "Motivation", timer = "#Timer", characterImage = "#Character", buyButton = "Buy",
    },
    ui.nightPlaque {
        "Niche", at = {-350, -40}, size = {520, 560},
        ui.box {
            "Opening", fill = 24, with.RectMask {},
            ui.image {"Glow", sprite = "Kit/Glow", color = "#ffb84d90", size = {640, 640}},
            ui.image {"Character", sprite = "Kit/Magnifier", anchor = "Bottom", pivot = "Bottom", scale = 0.84},
        },
    },
    ui.label {"Motivation", text = "This will take a little while.", fontSize = 42, at = {260, 126}, size = {620, 220}},
    ui.well {
        "Clock", at = {280, -60}, size = {420, 104},
        ui.icon {sprite = "Kit/Clock", anchor = "Left", at = {10, 6}, size = {140, 140}, motion = "Wiggle"},
        ui.timer {text = "04:59", style = "figure", fontSize = 60, align = "Midline", fill = {84, 8, 20, 8}},
    },
    ui.costButton {"Buy", key = "action_timer_complete_window_btn_label", cost = "90", at = {260, -240}, size = {620, 132}},
})
