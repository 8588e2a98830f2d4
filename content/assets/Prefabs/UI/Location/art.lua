-- The art and skeletons of the location's HUD, the dialog panel and the captions.
local c = require "kit.palette"
local d = require "kit.draw"
local m = require "kit.motion"

-- The HUD

local function lens(radius)
    return {
        d.rod(d.line {radius * 0.7, radius * 0.7, radius * 1.5, radius * 1.5}, c.brass, radius * 0.36),
        d.brassFrame(0, 0, 2 * radius, 2 * radius, radius, radius * 0.24, function(glass)
            return {d.fill(glass, d.linear({"#e2fbff", "#6cc3dd"}, 55)), d.inset(glass, 5), d.stroke(d.arc(0, 0, radius * 0.5, 190, 260), c.white, 5)}
        end),
    }
end

local cover = d.box(0, -6, 160, 190, 14)
sprite("Casebook", {260, 280}, d.shadow(d.group {
    rotate = -7,
    d.solid(d.box(6, 8, 166, 194, 14), c.dark(c.plum, 0.35)),
    d.solid(d.box(8, 2, 152, 186, 8), c.parchment, {line = 3, bevel = 0, inside = {
        d.stroke("M78-86V88H-60", c.tan, 2), d.stroke("M82-86V92H-60", c.tan, 1.5),
    }}),
    d.solid(d.polygon {18, 80, 46, 80, 46, 122, 32, 110, 18, 122}, c.teal, {line = 3, bevel = 2}),
    d.at(-4, 0, {
        d.solid(cover, "#8d3a83", {line = 5, bevel = 6, inside = {
            d.grain(cover, c.ink, 0.18),
            d.fill(d.rect(-80, -102, 30, 192), c.ink, 0.35),
            map({-70, -50, 38, 58}, function(y) return d.fill(d.rect(-80, y, 30, 6), c.brass) end),
            d.stroke(d.box(14, -6, 104, 160, 8), c.gold, 2.5, 0.8),
            d.brassPlate(d.polygon {44, -103, 82, -103, 82, -65}, {line = 3}),
            d.brassPlate(d.polygon {44, 91, 82, 91, 82, 53}, {line = 3}),
        }}),
        d.at(8, -18, d.shadow(lens(34), 2)),
        d.gleam(-24, -84, 22, 5, 0, 0.5),
    }),
}, 5))

sprite("Notice", {84, 84}, d.shadow({
    d.solid(d.star(0, 0, 10, 36, 29, 3), c.red, {line = 3.5}),
    d.fill(d.polygon({-6, -20, 6, -20, 3.5, 6, -3.5, 6}, 3) .. d.circle(0, 16, 5), c.cream),
}, 2))

sprite("Shade", {16, 256, border = {4, 0, 4, 0}}, d.fill(d.box(0, 0, 16, 256), d.linear {
    c.alpha(c.midnight, 0.6), {0.45, c.alpha(c.midnight, 0.2)}, c.alpha(c.midnight, 0),
}))

skeleton("ButtonHint", {
    {"glow", sprite = "Kit/Glow", color = c.amber, additive = true, alpha = 0, scale = 2},
    {"arrow", sprite = {"Kit/Arrow", rotation = -90}, y = 190, alpha = 0},
    animations = {ActionHint = {glow = m.glimmer {time = 1, low = 0.3}, arrow = {m.bob {time = 1, height = 16}, alpha = 1}}},
})

-- The dialog panel

sprite("Letterbox", {64, 120, border = {16, 0, 16, 0}, trim = false}, {
    d.fill(d.rect(-32, -54, 64, 114), d.linear {"#251d47", c.midnight}),
    d.fill(d.rect(-32, -60, 64, 10), "#3a2410"), d.fill(d.rect(-32, -58, 64, 6), d.brass),
})

local BALLOON_LINE = "#4a2a20"
sprite("Balloon", {260, 220, border = 90}, d.shadow({
    d.solid(d.box(0, 0, 220, 180, 48), c.tan, {paint = c.cream, outline = BALLOON_LINE, line = 5, bevel = 0}),
    d.crescent(d.box(0, 0, 220, 180, 48), 0, -9, c.tan, 0.6),
    d.stroke(d.box(0, -2, 190, 148, 35), c.brass, 2, 0.55),
}, 5))
-- It points to the left, and its base covers the balloon's outline.
local tail = "M20-40Q18-20-44-34Q-14 14 20 30"
sprite("BalloonTail", {112, 104}, {d.fill(tail .. "V36H30V-46H20Z", c.cream), d.stroke(tail, BALLOON_LINE, 5)})

sprite("NamePlate", {200, 100, border = {70, 0, 70, 0}}, d.shadow({
    d.brassFrame(0, 0, 180, 76, 26, 7, function(face) return {d.fill(face, d.lit(c.plum)), d.inset(face, 4)} end),
    d.mirrored(d.rivet(68, 0, 5)),
}, 3))

sprite("Next", {80, 72}, d.shadow(d.solid(d.polygon({-26, -18, 26, -18, 0, 22}, 7), c.teal), 2))

skeleton("Next", {
    {"arrow", sprite = "Next"},
    animations = {NextButtonIdle = {arrow = {m.hop {time = 0.5, height = 16}, m.squash {at = 0.5, time = 0.3}}, duration = 1}},
})

skeleton("Balloon", {
    {"Balloon"},
    animations = {
        DialogAppear = {Balloon = {m.pop {from = 0.7}, m.fadeIn {time = 0.2}}},
        DialogDisappear = {Balloon = {m.vanish {to = 0.7}, m.fadeOut()}},
    },
})

skeleton("NamePlate", {
    {"Label"},
    animations = {
        LabelAppear = {Label = {m.pop {from = 0.4}, m.fadeIn {time = 0.2}}},
        LabelDisappear = {Label = {m.vanish {to = 0.4, time = 0.2}, m.fadeOut {time = 0.2}}},
    },
})

-- A portrait's foot is the edge of the screen, so it never rises above its place.
for side, outwards in pairs {Left = -1, Right = 1} do
    local arrive = {m.slideIn {x = outwards * 300, time = 0.35}, m.fadeIn {time = 0.2}}
    local leave = {m.slideOut {x = outwards * 300, time = 0.25}, m.fadeOut()}
    skeleton("Portraits" .. side, {
        {"Character"}, {"PrevCharacter", alpha = 0}, {"NewCharacter"}, {"PrevEmotion", alpha = 0}, {"NewEmotion"},
        animations = {
            CharacterAppear = {Character = arrive},
            CharacterDisappear = {Character = leave},
            CharacterReplace = {PrevCharacter = leave, NewCharacter = m.delay(0.1, arrive)},
            EmotionReplace = {
                PrevEmotion = {m.hop {height = -14, time = 0.24}, m.fadeOut {at = 0.08, time = 0.1}},
                NewEmotion = {m.hop {height = -14, time = 0.24}, m.fadeIn {time = 0.1}},
            },
        },
    })
end

-- The captions

sprite("Mist", {512, 128}, d.fill(d.ellipse(0, 0, 256, 64), d.radial {
    c.alpha(c.midnight, 0.9), {0.55, c.alpha(c.midnight, 0.75)}, c.alpha(c.midnight, 0),
}))

sprite("Flourish", {760, 90}, d.shadow({
    d.mirrored {
        d.brassPlate("M60-4L370 0L60 4Z", {line = 1.5, bevel = 1}),
        d.rod("M24 0C50-34 104-30 104-10C104 6 78 4 84-10", c.brass, 5, 2),
        d.rod("M24 0C50 34 104 30 104 10", c.brass, 4, 2),
        d.rivet(150, 0, 6),
    },
    d.gem({0, -26, 22, 0, 0, 26, -22, 0}, c.teal),
}, 2))
