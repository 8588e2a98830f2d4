-- Every piece of kit.ui in one window: `calverin-content preview Sampler`.
local ui = require "kit.ui"

template("Sampler", ui.window {
    size = {1700, 960},
    text = "The Kit",
    ui.row {
        at = {0, 280}, size = {1500, 120}, spacing = 50,
        ui.counter {icon = "Kit/Heart", count = "4", text = "12:05", plus = true},
        ui.counter {icon = "Kit/Coin", text = "1250", plus = true},
        ui.counter {icon = "Kit/Star", text = "12"},
        ui.switch {on = true},
        ui.switch {},
        ui.checkbox {on = true},
    },
    ui.card {
        at = {-520, 20}, size = {480, 380},
        ui.shine {at = {0, 40}, size = {340, 340}},
        ui.icon {sprite = "Kit/Magnifier", at = {0, 40}, motion = "Sway"},
        ui.label {style = "heading", text = "A clue", at = {0, -120}, size = {400, 70}},
    },
    ui.column {
        at = {20, 20}, size = {560, 380}, spacing = 4,
        ui.label {style = "caption", text = "Moves", size = {300, 44}},
        ui.label {style = "figure", text = "24", size = {300, 150}},
        ui.divider {},
        ui.label {text = "Nothing is ever quite where it was left. Съешь ещё этих булок.", size = {540, 130}},
    },
    ui.bubble {at = {560, 130}, size = {440, 160}, tail = -100, ui.label {text = "Curious!", fill = 30}},
    ui.well {
        at = {560, -70}, size = {420, 190},
        ui.roundButton {icon = "Kit/Clock", at = {-100, 0}, ui.badge {text = "3"}},
        ui.roundButton {icon = "Kit/Gear", color = "Plum", at = {100, 0}, ui.badge {text = "12", color = "Green"}},
    },
    ui.row {
        at = {0, -225}, size = {1560, 100},
        ui.bar {value = 0.65, width = 480},
        ui.slider {value = 0.4, width = 480},
        ui.input {text = "Your name", size = {480, 96}},
    },
    ui.row {
        at = {0, -350}, size = {1560, 132},
        ui.button {"Later", text = "Later"},
        ui.button {"Play", text = "Play", color = "Green", motion = "Pulse"},
        ui.costButton {"Buy", cost = "900", color = "Gold", size = {300, 132}},
        ui.button {"Leave", text = "Leave", color = "Red", size = {300, 132}},
    },
})
