-- The cloud in which a character speaks. The game places and scales it in the world, so it is a canvas of its own.
local c = require "kit.palette"
local d = require "kit.draw"
local ui = require "kit.ui"

local LINE, WIDTH = "#4a2a20", 480
local FITS_CHILDREN = {childControlWidth = true, childControlHeight = true, childForceExpandWidth = false}

local body = d.box(0, 0, 146, 106, 38)
sprite("SpeechBody", {160, 120, border = 52}, d.shadow(d.solid(body, c.tan, {paint = c.cream, outline = LINE, bevel = 0}), 1))
-- The tail's base covers the body's outline.
local tail = "M-14-15Q-8 4-21 21Q10 12 20-15"
sprite("SpeechTail", {48, 48}, {d.fill(tail .. "V-22H-14Z", c.cream), d.stroke(tail, LINE, 4)})

local function fromCorner(spec) return extend({anchor = "BottomLeft", pivot = "BottomLeft"}, spec) end

template("SpeechCloud", ui.box(fromCorner {
    size = {WIDTH, 160}, scale = 0.01, animated = true,
    with.Canvas {renderMode = "World", sortingLayer = "Location - Overlay", sortingOrder = 10},
    with.UILocationSpeechCloud {
        label = "#Phrase", transform = ".", tailTransform = "Tail", cloudTransform = "Cloud", cloudBgTransform = "Cloud/Body", tailOffset = {44, 14},
    },
    -- The body is as wide as its phrase, up to the width of the cloud.
    ui.column(fromCorner {
        "Cloud", size = {WIDTH, 120}, at = {0, 34}, align = "LowerLeft",
        with.VerticalLayoutGroup(FITS_CHILDREN), with.ContentSizeFitter {verticalFit = "PreferredSize"},
        ui.column {
            "Body", with.LayoutElement {minWidth = 180},
            with.VerticalLayoutGroup(merge(FITS_CHILDREN, {padding = {left = 36, right = 36, top = 28, bottom = 32}})),
            ui.image {"Paper", sprite = "SpeechBody", sliced = true, fill = 0, with.LayoutElement {ignoreLayout = true}},
            ui.label {"Phrase", text = "Curious. Most curious.", fontSize = 36, with.UIRichText {bestFit = false}},
        },
    }),
    ui.image(fromCorner {"Tail", sprite = "SpeechTail", at = {44, 0}}),
}))
