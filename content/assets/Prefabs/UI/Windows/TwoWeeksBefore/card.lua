-- The card between the prologue and the first chapter, which follows it the same evening: a watch whose hands run on.
local c = require "kit.palette"
local d = require "kit.draw"
local m = require "kit.motion"
local parts = require "_story_parts"
local ui = require "kit.ui"

sprite("Watch", {440, 560}, d.shadow({
    d.rod(d.circle(0, -228, 30), c.brass, 10), d.brassPlate(d.box(0, -192, 48, 34, 8)),
    d.brassFrame(0, 0, 370, 370, 185, 26, function(face) return {d.parchment(face, 30), d.inset(face, 10, c.sepia)} end),
    d.rosette(60, d.stroke("M0-148V-142", c.sepia, 2)), d.rosette(12, d.stroke("M0-148V-126", c.plum, 6)),
    d.stroke(d.circle(0, 0, 112), c.brass, 2, 0.6), d.gleam(-70, -84, 50, 20),
}, 6))

for name, length in pairs {Hour = 84, Minute = 132} do
    local hand = d.polygon({0, -length, 12, -length * 0.6, 4, -length * 0.5, 6, 22, -6, 22, -4, -length * 0.5, -12, -length * 0.6}, 2)
    sprite(name, {60, 300}, d.shadow({d.solid(hand, c.plum, {line = 2.5, bevel = 2}), d.rivet(0, 0, 11)}, 2))
end

local SECONDS = 3

local function show(card)
    return {
        Card = card, Watch = m.pop {at = 0.2, time = 0.5, from = 0.6}, Words = m.fadeIn {at = 0.8, time = 0.6},
        Minute = {rotation = {{0.3, 1800}, {SECONDS - 0.6, 0, "InOutSine"}}},
        Hour = {rotation = {{0.3, 150}, {SECONDS - 0.6, 0, "InOutSine"}}},
        duration = SECONDS,
    }
end

local watch = skeleton("Watch", {
    {"Watch", sprite = "Watch", y = 110, {"Hour", sprite = "Hour", rotation = 120}, {"Minute", sprite = "Minute"}},
    {"Words", y = -220},
    {"Card"},
    animations = {
        Show = show(m.fadeIn {time = 0.5}),
        ShowImmediately = show {alpha = 1},
        Hide = {Card = m.fadeOut {time = 0.6}},
    },
})

template("TwoWeeksBeforeWindow", ui.box {
    fill = 0, with.CanvasGroup {}, with.UITwoWeeksBeforeWindow {animatedView = "Card/Watch"},
    ui.box {
        "Card", fill = 0, parts.riding("Card", {skeletonGraphic = "Watch", followXYPosition = false}),
        ui.fill {color = c.midnight},
        ui.image {"Glow", sprite = "Kit/Glow", color = c.alpha(c.dusk, 0.8), at = {0, 60}, size = {1700, 1300}},
        ui.skeleton {
            "Watch", data = watch,
            ui.box {
                "Words", at = {0, -220}, parts.riding "Words",
                ui.label {key = "two_weeks_before_window_label", style = "banner", size = {1600, 160}},
                ui.image {"Flourish", sprite = parts.art "Flourish", at = {0, -120}},
            },
        },
    },
})
