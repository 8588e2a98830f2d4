-- The alert and the button for debugging code, and their canvas, which lies over the game and under the console.
local ui = require "kit.ui"

local LAYER = 29

template("Canvas", node {
    "DebugOverlay", layer = LAYER,
    node {"Camera", with.Camera {orthographicSize = 5.4, depth = 999, layers = {LAYER}, clear = "Nothing"}},
    ui.box {"DEBUG_UI", with.Canvas {worldCamera = "../Camera"}},
})

template("Alert", ui.panel {
    "Alert", size = {1100, 620},
    with.DebugAlert {
        titleText = "Title", messageText = "Message", buttonsPanel = "Buttons",
        closeButton = "Close", okButton = "#Ok", cancelButton = "#Cancel",
    },
    ui.label {"Title", text = "Title", style = "heading", anchor = "Top", at = {0, -110}, size = {860, 70}},
    ui.label {"Message", text = "Message", fill = {90, 210, 90, 160}},
    ui.row {
        "Buttons", anchor = "Bottom", at = {0, 134}, size = {900, 132},
        ui.button {"Cancel", text = "Cancel"}, ui.button {"Ok", text = "OK", color = "Green"},
    },
    ui.closeButton {"Close", anchor = "TopRight", at = {-30, -30}},
})

template("Button", ui.button {"Button", text = "Button", anchor = "TopLeft", pivot = "TopLeft", with.DebugButton {textView = "Label"}})
