-- Says when the next riddle is due.
local parts = require "_shop_parts"
local ui = require "kit.ui"

template("EnigmaUnavailableWindow", ui.window {
    as = "UIEnigmaUnavailableWindow", size = {1200, 620}, key = "enigma_unavailable_window_tile_label",
    with.UIEnigmaUnavailableWindow {waitEnigmaTimer = "#Timer"},
    parts.portrait {who = "Calverin", at = {-340, -24}},
    ui.well {at = {215, -24}, size = {700, 330}, ui.timer {style = "body", fontSize = 44, fill = 30}},
})
