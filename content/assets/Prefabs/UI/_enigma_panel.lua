-- The riddle's place on the location screen: a scroll that stirs when a riddle is due, and counts down until then.
local parts = require "_shop_parts"
local ui = require "kit.ui"

return ui.box {
    "EnigmaPanel", fill = 0, active = false,
    with.UIEnigmaPanelComponent {timerView = "Wait", trigger = "Area", iconAnimation = "Scroll", countDownTimer = "Wait/Timer"},
    ui.skeleton {"Scroll", data = parts.rig "RiddleIcon", at = {0, 16}},
    ui.image {
        "Wait", sprite = "Kit/Counter", sliced = true, size = {190, 76}, at = {0, -76},
        ui.timer {fontSize = 32, align = "Midline", fill = {22, 12, 22, 8}},
    },
    ui.area {},
}
