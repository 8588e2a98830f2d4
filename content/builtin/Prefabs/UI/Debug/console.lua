-- The developer console. It has a layer and a camera of its own, so that nothing of the game can cover it.
local c = require "kit.palette"
local ui = require "kit.ui"

local LAYER = 30

local function line(options) return with.Label(merge({fontSize = 28, color = c.cream, richText = false, raycastTarget = false}, options)) end

template("Console", node {
    layer = LAYER,
    with.ConsoleView {window = "Window", row = "#Row", input = "#Line"},
    node {
        "Window", active = false,
        node {"Camera", with.Camera {orthographicSize = 5.4, depth = 1000, layers = {LAYER}, clear = "Nothing"}},
        ui.box {
            "Canvas", with.Canvas {worldCamera = "../Camera"},
            ui.fill {"Shade", color = c.alpha(c.ink, 0.25)},
            ui.box {
                "Panel", fill = 0, with.RectTransform {anchorMin = {0, 0.36}},
                ui.fill {color = c.alpha(c.midnight, 0.94)},
                ui.box {
                    "Log", fill = {28, 100, 28, 0},
                    ui.box {"Row", fill = 0, with.RectTransform {anchorMax = {1, 0}}, line {alignment = "BottomLeft"}},
                },
                ui.image {
                    "Field", sprite = "Kit/Field", sliced = true, anchor = "Bottom", at = {0, 50}, size = {-32, 76},
                    with.RectTransform {anchorMin = {0, 0}, anchorMax = {1, 0}},
                    ui.box {"Line", fill = {24, 0, 24, 0}, line {alignment = "Left", fontSize = 32, color = "#43291c", wrap = false}},
                },
            },
        },
    },
})
