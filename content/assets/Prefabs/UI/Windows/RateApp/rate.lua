-- Asks for one to five stars.
local ui = require "kit.ui"

local function star(number)
    return ui.image {
        "Star" .. number, sprite = "Kit/StarEmpty", size = {150, 150},
        with.UIRateAppStar {starClickTrigger = "Area", selectedStarDisplay = "Lit"},
        ui.image {"Lit", sprite = "Kit/Star", fill = 0, motion = "PopIn", active = false},
        ui.area {},
    }
end

template("RateAppWindow", ui.window {
    as = "UIRateAppWindow", size = {1080, 680}, key = "window_rate_app_title",
    with.UIRateAppWindow {okButtonDisplay = "Ok", textDisplay = "Text", starDisplays = times(5, function(number) return "#Star" .. number end)},
    ui.row {"Stars", at = {0, 110}, size = {900, 150}, spacing = 12, times(5, star)},
    ui.label {"Text", text = "How do you find the game so far?", fontSize = 44, at = {0, -50}, size = {880, 140}},
    ui.button {"Ok", key = "alert_button_ok", color = "Green", anchor = "Bottom", at = {0, 134}},
})
