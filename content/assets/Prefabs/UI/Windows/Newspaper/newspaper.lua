-- The front page. The chapter supplies the logo, the words and the picture, beside which the article's first lines stand.
local c = require "kit.palette"
local d = require "kit.draw"
local ui = require "kit.ui"

local INK = "#33261f"
local WIDTH, INDENT, PICTURE_HEIGHT, INDENTED_LINES = 1240, 540, 340, 8

local sheet = d.polygon({-150, -150, 150, -150, 150, 104, 104, 150, -150, 150}, 4)
sprite("Sheet", {360, 360, border = 110}, d.shadow({
    d.stroke(sheet, "#6d4b2a", 5), d.parchment(sheet, 30),
    d.shadow(d.solid("M150 104Q122 112 108 106Q112 126 104 150Z", c.parchment, {line = 2.5, bevel = 2, outline = "#6d4b2a"}), 2),
}, 7, 0.6))

local function rule(name, y, height) return ui.image {name, sprite = "Kit/White", sliced = true, color = INK, at = {0, y}, size = {WIDTH, height}} end

local function article(spec)
    return ui.label(extend({color = INK, fontSize = 36, align = "TopLeft", with.UIRichText {bestFit = false}}, spec))
end

template("NewspaperWindow", ui.box {
    size = {1500, 1060}, with.CanvasGroup {},
    with.UINewspaperWindow {
        closeButton = "Continue", titleDisplay = "#Headline", textDisplay = "#Article", textIndentHelper = "#Measure",
        authorDisplay = "#Author", logoDisplay = "#Logo", imageDisplay = "#Picture", indent = INDENT, indentedLineCount = INDENTED_LINES,
    },
    ui.image {"Under", sprite = "Sheet", sliced = true, color = "#cdbfa8", at = {0, 24}, size = {1430, 990}, rotation = -1.8},
    ui.image {
        "Page", sprite = "Sheet", sliced = true, blocks = true, at = {0, 30}, size = {1440, 1000},
        ui.icon {"Logo", sprite = "Kit/Divider", at = {0, 372}, size = {WIDTH, 140}},
        rule("Thick", 294, 6), rule("Thin", 284, 2),
        ui.label {"Headline", text = "Nightingale Flies the Coop", style = "heading", fontSize = 72, color = INK, align = "Midline", at = {0, 220}, size = {WIDTH, 112}},
        rule("UnderHeadline", 158, 2),
        ui.image {
            "Mount", sprite = "Kit/White", sliced = true, color = INK, pivot = "TopLeft", at = {-WIDTH / 2, 132}, size = {INDENT - 30, PICTURE_HEIGHT},
            ui.icon {"Picture", sprite = "Kit/Magnifier", fill = 5},
        },
        article {"Article", pivot = "Top", at = {0, 140}, size = {WIDTH, 470}},
        article {"Measure", active = false, size = {WIDTH - INDENT, 470}},
        ui.label {"Author", text = "A. Magpie", style = "heading", fontSize = 36, color = INK, align = "Right", at = {280, -362}, size = {600, 54}},
    },
    ui.button {"Continue", key = "newspaper_window_continue", color = "Green", anchor = "Bottom", at = {0, 84}, size = {440, 132}},
})
