-- The goals, as they drop in before the first move, and as they stand when the player wants to leave.
local items = require "_level_items"
local parts = require "_parts"
local ui = require "kit.ui"

template("LevelGoalsPopup", ui.box {
    fill = 0,
    with.UILevelGoalsWindow {
        sound = "ShowLevelGoals", goalDataGroupView = "#GoalList",
        animationComponents = {panelTransform = "Panel", characterTransform = "Detective", characterAnimation = "Detective/Figure"},
    },
    ui.window {
        size = {900, 480}, at = {110, 30}, key = "level_goals_popup_title", close = false,
        with.UITransformComponent {canvasGroup = "."},
        ui.list {"GoalList", item = template("LargeGoal", items.goal {size = 230}), at = {0, -30}, size = {740, 230}, spacing = 80},
    },
    parts.detective {anchor = "Bottom", at = {-520, 0}},
})

template("ExitLevelWindow", ui.window {
    as = "UIExitLevelWindow", size = {1080, 820}, key = "exit_level_result_lives_title",
    with.UIExitLevelWindow {goalDataGroupView = "GoalList", resultText = "Result", continueButton = "#Continue", exitButton = "#Exit"},
    ui.well {size = {860, 270}, at = {0, 132}},
    ui.list {"GoalList", item = template("GoalResult", items.goal {size = 176, result = true}), at = {0, 148}, size = {800, 176}, spacing = 100},
    ui.label {"Result", style = "heading", at = {0, -94}, size = {880, 140}},
    ui.row {
        anchor = "Bottom", at = {0, 140}, size = {900, 132}, spacing = 40,
        ui.button {"Exit", key = "exit_level_window_exit_button"},
        ui.button {"Continue", key = "exit_level_window_continue_button", color = "Green"},
    },
})
