-- Surfaces. Those with a border are sliced, so they stretch to any size; each leaves room for its shadow.
local c = require "kit.palette"
local d = require "kit.draw"

local NIGHT = d.linear {"#33356e", "#1d1c45"}

--- A brass leaf and stud in each corner of a box round the origin.
local function cornerPieces(width, height)
    local leaf = "M0 34Q0 0 34 0H70Q66 15 50 15Q40 15 38 24Q36 36 24 38Q15 40 15 50Q15 66 0 70Z"
    local piece = {
        d.shadow(d.brassPlate(leaf, {line = 3, bevel = 2.5}), 2, 0.4),
        d.ball(21, 21, 6.5, c.teal, 2),
    }
    return map({{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}, function(side)
        return d.group {x = -side[1] * width / 2, y = -side[2] * height / 2, scale = side, piece}
    end)
end

local function night(opening) return {d.fill(opening, NIGHT), d.inset(opening, 14)} end

local function parchment(opening) return {d.parchment(opening, 26), d.inset(opening, 6, c.sepia, 0.6)} end

for name, filling in pairs {Panel = parchment, PanelNight = night} do
    sprite(name, {480, 480, border = 112}, {
        d.shadow(d.fill(d.box(0, 0, 428, 428, 40), c.ink), 7, 0.6),
        d.brassFrame(0, 0, 428, 428, 40, 18, filling),
        cornerPieces(436, 436),
    })
end

sprite("Plaque", {200, 200, border = 60}, d.shadow(d.brassFrame(0, 0, 172, 172, 30, 10, d.parchment)))
sprite("PlaqueNight", {200, 200, border = 60}, d.shadow(d.brassFrame(0, 0, 172, 172, 30, 10, night)))
sprite("Frame", {200, 200, border = 60}, d.shadow(d.brassFrame(0, 0, 172, 172, 30, 14)))

local card = d.box(0, 0, 136, 136, 22)
sprite("Card", {160, 160, border = 48}, d.shadow({
    d.solid(card, c.tan, {paint = d.linear {"#fffdf3", "#fbeecb"}, outline = "#a87838", line = 3, bevel = 3}),
}, 3, 0.3))

local function well(shape)
    return {d.at(0, 3, d.fill(shape, c.white, 0.7)), d.fill(shape, d.linear {"#dcbe82", "#e8d09c"}), d.inset(shape, 7, c.sepia, 0.5)}
end

sprite("Well", {128, 128, border = 44}, well(d.box(0, 0, 124, 120, 26)))
sprite("WellRound", {160, 160}, well(d.circle(0, 0, 76)))

local field = d.box(0, 0, 118, 86, 20)
sprite("Field", {128, 96, border = 36}, {d.stroke(field, "#a87838", 6), d.fill(field, "#fffdf5"), d.inset(field, 6, c.sepia, 0.4)})

local BUBBLE_LINE = "#4a2a20"
sprite("Bubble", {200, 160, border = 60}, d.shadow(d.solid(d.box(0, 0, 168, 128, 36), c.tan, {paint = c.cream, outline = BUBBLE_LINE, bevel = 0})))
sprite("BubbleTail", {64, 56}, {
    d.fill("M-30-28H30V-18Q10-18 0 20Q-10-18-30-18Z", c.cream),
    d.stroke("M-30-18Q-10-18 0 20Q10-18 30-18", BUBBLE_LINE, 4),
})

sprite("Divider", {480, 32}, {
    d.mirrored {d.fill("M22-2.5L236 0L22 2.5Z", "#bd8f45"), d.fill(d.circle(24, 0, 4.5), "#bd8f45")},
    d.brassPlate(d.polygon({0, -11, 13, 0, 0, 11, -13, 0}, 2), {line = 1.5, bevel = 2, outline = "#8a5d22"}),
})

local function ribbon(color)
    local band = d.box(0, -12, 280, 96, 12)
    local stitches = {d.stroke("M-140-49H140", c.gold, 2.5, 0.85), d.stroke("M-140 25H140", c.brass, 2.5, 0.85)}
    return d.shadow {
        d.mirrored {
            d.solid(d.polygon({104, -30, 214, -30, 188, 13, 214, 56, 104, 56}, 4), c.dark(color, 0.28), {bevel = 3}),
            d.solid(d.polygon {104, 30, 138, 34, 104, 56}, c.dark(color, 0.7), {bevel = 0, line = 3}),
        },
        d.shadow(d.solid(band, color, {
            paint = d.linear {c.mix(color, "#e070c8", 0.28), color, c.dark(color, 0.32)},
            inside = stitches,
            bevel = 3,
        }), 3),
    }
end

sprite("Ribbon", {460, 152, border = {150, 0, 150, 0}}, ribbon(c.plum))

-- Light, for tinting

sprite("White", {8, 8, border = 2}, d.fill(d.box(0, 0, 8, 8), c.white))
sprite("Rounded", {96, 96, border = 32}, d.fill(d.box(0, 0, 96, 96, 28), c.white))
require("kit.lights").declare()
