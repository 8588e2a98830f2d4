-- The message box. The game shows the buttons that an alert offers, and writes all the texts.
local ui = require "kit.ui"

local function option(name, color) return ui.button {name, text = name, color = color, size = {320, 132}, active = name == "Ok"} end

template("UIAlertWindow", ui.window {
    as = "UIAlertWindow", size = {1160, 660}, text = "Notice",
    with.UIAlertWindow {
        titleDisplay = "Ribbon/Title", textDisplay = "Text", buttonPanel = "Buttons",
        okButton = "#Ok", yesButton = "#Yes", noButton = "#No", cancelButton = "#Cancel",
    },
    ui.well {fill = {80, 230, 80, 140}},
    ui.label {"Text", text = "Something has happened.", fontSize = 44, fill = {116, 250, 116, 160}},
    ui.row {
        "Buttons", anchor = "Bottom", at = {0, 134}, size = {1020, 132}, spacing = 16,
        with.UIWindowButtonPanel {},
        option("Cancel"), option("No"), option("Yes", "Green"), option("Ok", "Green"),
    },
})
