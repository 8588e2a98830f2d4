-- The window in which the assistant gets a name. Only a renaming can be closed without one.
local busts = require "kit.busts"
local d = require "kit.draw"
local ui = require "kit.ui"

local CANCELLABLE = 2
--- The alarm's red, darkened to be read on parchment.
local REFUSED = "#b3213a"

sprite("Assistant", {380, 380}, d.shadow(d.brassFrame(0, 0, 340, 340, 170, 16, function(opening)
    return {
        d.fill(opening, d.radial {"#4fc4b6", "#1b6b70"}),
        d.clip(opening, d.group {y = 215, scale = 0.7, busts.assistant {mood = "Happy", tilt = -5}}),
        d.inset(opening, 8),
    }
end)))

template("InputNameWindow", ui.states("InputNameWindowStateBehaviour", ui.window {
    as = "UIInputNameWindow", size = {1200, 640}, key = "input_name_window_title", close = false,
    with.UIInputNameWindow {closeButton = "Close", nameInput = "Input", okButton = "Ok", stateSwitcher = ".",
        hintView = "Hint", tooShortView = "TooShort", tooLongView = "TooLong"},
    ui.closeButton {ui.shownIn(CANCELLABLE)},
    ui.image {"Assistant", sprite = "Assistant", at = {-340, -30}},
    -- In place of the hint, the reason why a name cannot be taken.
    ui.label {"Hint", key = "input_name_window_hint", style = "caption", at = {190, 100}, size = {620, 60}},
    ui.label {"TooShort", key = "input_name_window_too_short", style = "caption", color = REFUSED, at = {190, 100}, size = {620, 60}},
    ui.label {"TooLong", key = "input_name_window_too_long", style = "caption", color = REFUSED, at = {190, 100}, size = {620, 60}},
    ui.input {limit = 40, submit = "../Ok", at = {190, 10}, size = {620, 104}},
    ui.button {"Ok", key = "input_name_window_ok_button", color = "Green", at = {190, -160}, size = {440, 132}},
}, "Normal"))
