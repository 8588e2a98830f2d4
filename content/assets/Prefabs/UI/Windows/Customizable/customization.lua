-- The shelf of an object's three variants. When the story asks for the choice, there is no cancelling it.
local c = require "kit.palette"
local m = require "kit.motion"
local parts = require "_story_parts"
local ui = require "kit.ui"

local CUSTOM, SELECTED = 1, 2

local variant = template("CustomizationVariant", ui.states("CustomizableObjectRendererStateBehaviour", ui.box {
    size = {230, 230},
    with.CustomizableObjectStateRenderer {iconDisplay = "Icon", stateBehaviour = ".", clickableArea = "Area"},
    ui.image {"Glow", sprite = "Kit/Glow", color = c.amber, size = {440, 440}, motion = "Breathe", ui.shownIn(SELECTED)},
    ui.card {fill = 0},
    ui.icon {sprite = "Kit/Magnifier", fill = 26},
    ui.frame {fill = -8, motion = "PopIn", ui.shownIn(SELECTED)},
    ui.area {},
}, "Common"))

--- `word` begins the names of its three animations.
local function choice(word, name, icon, color, idle)
    local rig = skeleton(word .. "Button", {
        {"Button"},
        animations = {
            [word .. "ButtonAppear"] = {Button = m.pop()},
            [word .. "ButtonIdle"] = {Button = idle, duration = 2},
            [word .. "ButtonDisappear"] = {Button = m.vanish()},
        },
    })
    return {word, data = rig, ui.roundButton {name, icon = icon, color = color, parts.riding "Button"}}
end

template("CustomizationWindow", ui.states("UICustomizeStateBehavior", ui.box {
    fill = 0, with.CanvasGroup {},
    with.UICustomizationWindow {
        alias = "CustomizationWindow", content = "Content", dataGroup = "#CustomizationPanel", stateBehavior = ".",
        confirmAnimated = "#Apply", confirmButton = "#CustomizationConfirmButton",
        cancelAnimated = "#Cancel", cancelButton = "#CustomizationCancelButton",
    },
    ui.box {
        "Content", anchor = "Bottom", at = {0, 170}, size = {1280, 320}, with.UICustomizationContent {},
        ui.nightPlaque {size = {840, 310}},
        ui.list {"CustomizationPanel", item = variant, spacing = 20, size = {780, 250}, with.UITutorialTarget {boundsPadding = 16}},
        ui.skeleton(extend(choice("Cancel", "CustomizationCancelButton", "Kit/Cross", "Plum", m.breathe()), {at = {-520, 0}, ui.shownIn(CUSTOM)})),
        ui.skeleton(extend(choice("Apply", "CustomizationConfirmButton", "Kit/Check", "Teal", m.pulse {time = 0.6, to = 1.08}), {at = {520, 0}})),
    },
}, "Custom"))
