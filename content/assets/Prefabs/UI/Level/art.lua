-- The pictures and rigs of the HUD round the board.
local c = require "kit.palette"
local d = require "kit.draw"
local m = require "kit.motion"

-- Goals --------------------------------------------------------------------------------------------------------------

skeleton("GoalFlash", {
    {"glow", sprite = "Kit/Glow", color = c.amber, alpha = 0, scale = 0.7},
    {"spark", sprite = "Kit/Sparkle", additive = true, alpha = 0, x = -30, y = 30},
    animations = {GoalAdd = {glow = m.burst {time = 0.3}, spark = m.burst {time = 0.3}}},
})

skeleton("GoalMark", {
    {"check", sprite = "Kit/Check", scale = 0.62},
    animations = {GoalCollectedMark = {check = {m.pop {time = 0.4}, m.wobble()}}},
})

-- The bonus meter ------------------------------------------------------------------------------------------------------

local TRACK_RADIUS = 81

sprite("Dial", {236, 236}, d.shadow({
    d.brassFrame(0, 0, 212, 212, 106, 12, function(face) return {d.fill(face, c.midnight), d.inset(face, 6)} end),
    d.rosette(12, d.stroke("M0-88V-74", c.dusk, 3)),
    d.brassFrame(0, 0, 138, 138, 69, 7, function(face) return {d.fill(face, d.radial({"#8a4190", "#3d1c4c"}, 0.4, 0.25, 0.95)), d.inset(face, 5)} end),
}, 3.5))

sprite("DialCharge", {196, 196, trim = false}, {
    d.stroke(d.circle(0, 0, TRACK_RADIUS), d.linear({c.aqua, c.blue}, 65), 21),
    d.blur(2, d.stroke(d.circle(0, 0, TRACK_RADIUS), c.white, 5, 0.8)),
})

sprite("Bolt", {96, 96}, d.halo(d.solid(d.polygon({8, -30, -18, 5, -3, 5, -8, 30, 18, -7, 3, -7}, 2), c.gold, {line = 2.5, bevel = 2}), c.aqua, 4))

skeleton("DialSpark", {
    {"glow", sprite = "Kit/Glow", color = c.aqua, additive = true, scale = 0.3},
    animations = {Idle = {glow = m.glimmer {time = 0.9}}},
})

skeleton("DialLightning", {
    {"glow", sprite = "Kit/Glow", color = c.aqua, additive = true, alpha = 0},
    {"bolt", sprite = "Bolt", alpha = 0, scale = 1.6},
    animations = {Activation = {glow = m.burst(), bolt = m.burst {time = 0.35}}},
})

skeleton("DialActivation", {
    {"rays", sprite = "Kit/Rays", color = c.lamplight, additive = true, alpha = 0, scale = 0.7},
    {"glow", sprite = "Kit/Glow", color = c.amber, additive = true, alpha = 0},
    animations = {Appear = {rays = {m.burst {time = 0.9}, m.spin {time = 0.9, degrees = -70}}, glow = m.burst {time = 0.6}}},
})

-- The settings ---------------------------------------------------------------------------------------------------------

sprite("Strip", {140, 150, border = {0, 72, 0, 72}}, d.brassFrame(0, 0, 134, 144, 67, 6, function(face) return d.fill(face, c.ink) end))

local function sign(shape) return d.solid(shape, c.cream, {outline = c.ink, line = 2.5, bevel = 0}) end

local function wire(shape) return {d.stroke(shape, c.ink, 9), d.stroke(shape, c.cream, 4.5)} end

local function button(name, color, drawing)
    local function dome(face) return {d.fill(face, d.radial({c.light(color), color, c.dark(color)}, 0.4, 0.25, 0.95)), d.inset(face, 4)} end
    sprite(name, {112, 112}, {d.shadow(d.brassFrame(0, 0, 96, 96, 48, 8, dome), 2.5), drawing})
end

for name, drawing in pairs {
    Music = {wire "M-8 14V-16L17-22V9", sign(d.ellipse(-14, 15, 8.5, 7)), sign(d.ellipse(11, 10, 8.5, 7))},
    Sound = {sign(d.polygon({-24, -9, -13, -9, 2, -22, 2, 22, -13, 9, -24, 9}, 2)), wire "M10-8Q15 0 10 8M18-16Q28 0 18 16"},
} do
    button(name .. "On", c.teal, drawing)
    button(name .. "Off", c.grey, {drawing, d.rod("M-24 24L24-24", c.red, 6, 2)})
end
button("Report", c.teal, {sign(d.box(0, 0, 50, 36, 4)), d.stroke("M-23-15L0 4L23-15", c.sepia, 2.5), d.ball(0, 4, 6.5, c.red, 1.5)})
button("Exit", c.red, {d.wood("M-22 24V-10Q-22-25-7-25T8-10V24Z", c.wood, {line = 2.5}), d.rivet(-15, 3, 3), wire "M0 2H26M17-7L26 2L17 11"})

skeleton("ButtonGlint", {
    {"glow", sprite = "Kit/Glow", color = c.lamplight, additive = true, alpha = 0, scale = 0.5},
    animations = {ButtonAppear = {glow = m.burst {time = 0.3}}, ButtonDisappear = {glow = m.burst {time = 0.2, from = 1.2, to = 0.3}}},
})

local function turn(degrees) return {gear = {rotation = {{0, 0}, {0.45, degrees, "OutBack"}}}} end

skeleton("SettingsGear", {
    {"face", sprite = "Kit/RoundTeal", scale = 140 / 176, {"gear", sprite = "Kit/Gear", scale = 0.825, y = 2.5}},
    animations = {SettingsButtonOpen = turn(-180), SettingsButtonClose = turn(180)},
})
