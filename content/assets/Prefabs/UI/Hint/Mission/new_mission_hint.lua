-- The card that announces a mission. Its animations place it from the top left corner of the screen, below the lives
-- and coins, where no window has a control.
local ui = require "kit.ui"

template("NewMissionHint", ui.plaque {
    anchor = "TopLeft", at = {209, -305}, size = {380, 290},
    with.CanvasGroup {},
    with.UINewMissionHint {sound = "ShowNewMissionHint", iconDisplay = "Medallion/Icon", titleDisplay = "Mission", clickableArea = "Area"},
    ui.label {"Heading", key = "new_mission_window_title", style = "heading", fontSize = 36, anchor = "TopRight", at = {-130, -88}, size = {210, 100}},
    ui.medallion {"Medallion", icon = "Kit/Star", color = "Plum", anchor = "TopLeft", at = {92, -90}, size = {116, 116}},
    ui.label {"Mission", text = "Look round the study", style = "caption", color = "#43291c", fill = {30, 32, 30, 146}},
    ui.area {},
})
