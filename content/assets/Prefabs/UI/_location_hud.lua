-- The HUD over the location. A partial cover lies between `bottom` and `top`, and `shadows` under all the UI.
-- `fields` are those of LocationScreenUIView.
local parts = require "_story_parts"
local ui = require "kit.ui"

local BAR_Y, STARS_WIDTH = parts.HUD_STAR[2] - 2, 250

--- A box that slides off the nearer edge of the screen when its group, "Top" or "Bottom", is hidden. Tutorial hints
--- keep clear of it.
local function element(group, spec)
    return ui.box(extend({
        with.CanvasGroup {}, with.UILocationScreenElement {type = "LocationScreen" .. group}, with.UITutorialKeepClear {},
    }, spec))
end

--- One of the player's stocks. Its panel lies inside the element, since both have a canvas group.
local function stock(name, anchor, x, panel, counter)
    local size = {counter.plus and 330 or STARS_WIDTH, 92}
    return element("Top", {
        name .. "Element", anchor = anchor, at = {x, BAR_Y}, size = size,
        with.UILocationScreenElement {padding = {left = 30, top = 10, bottom = 10}},
        ui.box {name, fill = 0, panel, ui.counter(merge(counter, {size = size}))},
    })
end

local function hint(name) return ui.skeleton {name, data = parts.rig "ButtonHint"} end

local lives = stock("LivesPanel", "TopLeft", 220, with.UIPlayerLivesPanel {valueDisplay = "Counter", timerDisplay = "Counter/Timer"}, {
    icon = "Kit/Heart", count = "5", text = "Full", plus = true,
    -- Clear of the "+", which the running time would touch.
    ui.timer {fontSize = 42, align = "Midline", fill = {78, 14, 92, 10}},
})
local coins = stock("CashPanel", "TopLeft", 610, with.UIPlayerCashPanel {valueDisplay = "Counter"}, {icon = "Kit/Coin", text = "0", plus = true})
local stars = stock("StarsPanel", "TopRight", parts.HUD_STAR[1] - 26 + STARS_WIDTH / 2, with.UIPlayerStarsPanel {valueDisplay = "Counter"}, {
    icon = "Kit/Star", text = "0", with.PropertyIconPanel {clickableArea = "Area"}, ui.area {fill = {-28, -8, 0, -8}},
})

local settings = element("Top", {
    "SettingsElement", anchor = "TopRight", at = {-90, BAR_Y}, size = {132, 132},
    ui.roundButton {"LocationSettingsButton", icon = "Kit/Gear", size = {132, 132}},
})

local riddle = element("Bottom", {"EnigmaElement", anchor = "TopLeft", at = {130, -270}, size = {190, 230}, (require "_enigma_panel")})

local notebook = element("Bottom", {
    "NotebookElement", anchor = "BottomLeft", at = {160, 160}, size = {260, 280},
    hint "NotebookHint",
    ui.states("UINotebookButtonStateBehaviour", ui.spriteButton {
        "NotebookButton", sprite = parts.art "Casebook",
        ui.image {"Notice", sprite = parts.art "Notice", at = {76, 100}, motion = "Heartbeat", ui.shownIn(1)},
    }, "Viewed"),
})

local play = element("Bottom", {
    "PlayElement", anchor = "BottomRight", at = {-240, 124}, size = {400, 168},
    hint "PlayHint",
    ui.spriteButton {
        "PlayButton", sprite = "Kit/ButtonGreen", sliced = true, size = {400, 168},
        ui.label {key = "location_screen_play_button", style = "button", fontSize = 68, outline = "#1a5228", align = "Midline", fill = {36, 34, 36, 16}},
    },
})

--- Speech clouds keep below the top row, and away from the two buttons.
local cloudLimiter = ui.box {
    "CloudLimiter", fill = 0,
    with.UISpeechCloudPositionLimiter {
        rects = {"NotebookCorner", "PlayCorner"}, cameraOffset = {left = 16, right = 16, top = 130, bottom = 16},
    },
    ui.box {"NotebookCorner", anchor = "BottomLeft", pivot = "BottomLeft", size = {300, 300}},
    ui.box {"PlayCorner", anchor = "BottomRight", pivot = "BottomRight", size = {460, 220}},
}

local function shade(spec)
    local across = with.RectTransform {anchorMin = {0, spec.edge}, anchorMax = {1, spec.edge}}
    return ui.image(extend({sprite = parts.art "Shade", sliced = true, size = {0, 256}, across}, spec, "edge"))
end

return {
    fields = {
        livesPanel = "#LivesPanel", cashPanel = "#CashPanel", starsPanel = "#StarsPanel", enigmaPanel = "#EnigmaPanel",
        settingsButton = "#LocationSettingsButton", playButton = "#PlayButton", notebookButton = "#NotebookButton",
        stateBehaviour = "#NotebookButton", playButtonHintAnimation = "#PlayHint", notebookButtonHintAnimation = "#NotebookHint",
        shadows = "../Shadows", speechCloudPositionLimiter = "CloudLimiter",
    },
    shadows = ui.box {
        "Shadows", fill = 0, with.UIComponentView {},
        shade {"Top", edge = 1, at = {0, -128}},
        shade {"Bottom", edge = 0, at = {0, 128}, scale = {1, -1}},
    },
    top = {lives, coins, stars, settings},
    -- The riddle's panel stands low enough for a window to cover it, so it leaves with the buttons.
    bottom = {cloudLimiter, notebook, play, riddle},
}
