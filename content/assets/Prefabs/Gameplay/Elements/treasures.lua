-- The statuette that is dug out from under glass, and the casket that matches unlock.
local c = require "kit.palette"
local d = require "kit.draw"
local element = require "_element"
local m = require "kit.motion"
local pieces = require "kit.pieces"
local view = require "kit.view"

-- Statuette --------------------------------------------------------------------------------------------------------

--- One that lies on its side stands up as it is freed.
local TURN_UPRIGHT = {[""] = 0, Left = -90, Right = 90}

local figures, poses = {}, {}
for width = 1, 3 do
    local size = ("%dx%d"):format(width, 2 * width)
    figures[size] = "Statuette" .. size
    sprite(figures[size], {120 * width, 232 * width}, d.shadow(d.group {scale = width, pieces.statuette()}, 3))
    poses["Idle_" .. size] = {figure = {attachment = size}}
    for side, turn in pairs(TURN_UPRIGHT) do
        poses[("Destroy%s_%s"):format(side, size)] = {
            figure = {attachment = size, rotation = {{0, -turn}, {0.45, 0, "OutBack"}}, m.pulse {time = 0.55, to = 1.2}},
            rays = {m.burst {time = 0.55, from = width, to = 2.6 * width}, m.spin {time = 0.55, degrees = 50}},
        }
    end
end

element.animated("Statuette", {
    {"rays", sprite = "Rays", color = c.lamplight, additive = true, alpha = 0},
    {"figure", attachments = figures},
    animations = poses,
})

-- Casket -----------------------------------------------------------------------------------------------------------

local LIVES = 3

local skins = {}
for name, color in pairs(pieces.colors) do
    local enamel = c.dark(color, 0.2)
    local function bands(shape) return d.mirrored(d.brassPlate(shape, {line = 2, bevel = 1.5})) end
    sprite("CasketBox" .. name, element.SIZE, d.shadow({
        d.fill(d.box(0, -6, 88, 14, 4), c.ink),
        d.mirrored(d.brassPlate(d.box(36, 46, 18, 9, 4), {line = 2.5, bevel = 1.5})),
        d.solid(d.box(0, 19, 96, 48, 6), enamel, {line = 3.5}), bands(d.box(43, 19, 10, 48, 3)),
        times(LIVES, function(i) return d.brassFrame(i * 24 - 48, 25, 20, 20, 10, 2.5, function(hole) return d.fill(hole, c.ink) end) end),
    }, 3))
    sprite("CasketLid" .. name, element.SIZE, {
        d.solid("M-49 0V-14Q-49-40-22-40H22Q49-40 49-14V0Z", color, {line = 3.5}), bands("M26-40H35V0H26Z"),
        d.brassPlate(d.box(0, 0, 102, 9, 4), {line = 2.5, bevel = 1.5}),
        d.brassPlate(d.circle(0, -14, 21), {line = 2.5, bevel = 2}), d.fill(d.circle(0, -14, 17), c.ink),
        d.group {y = -14, scale = 0.33, pieces.crystal(name)},
    })
    skins[name] = {box = "CasketBox" .. name, lid = "CasketLid" .. name}
end
sprite("CasketLamp", {48, 48}, {d.glow(0, 0, 20), d.ball(0, 0, 7, c.lamplight, 0)})

--- A lamp comes on for each hit taken.
local function lit(health, animation)
    for i = 1, LIVES do
        animation["lamp" .. i] = animation["lamp" .. i] or {alpha = i <= LIVES - health and 1 or 0}
    end
    return animation
end

local states = {}
for health = 0, LIVES do
    states["Idle_" .. health] = lit(health, {})
    if health < LIVES then
        states["LoseHealth_" .. health] = lit(health, {
            box = m.squash {time = 0.3, amount = 0.1}, lid = m.hop {time = 0.25, height = 8}, ["lamp" .. LIVES - health] = {m.pop {time = 0.3}, alpha = 1},
        })
    end
end
states.Activate = {
    box = m.squash {time = 0.4},
    lid = {y = {{0, 0}, {0.1, 0}, {0.3, 30, "OutBack"}, {0.7, 30}, {0.85, 0, "InQuad"}}, rotation = {{0, 0}, {0.1, 0}, {0.3, 16, "OutBack"}, {0.7, 12}, {0.85, 0}}},
    shine = m.burst {at = 0.12, time = 0.7, from = 0.6, to = 1.6},
    events = {{0.25, "Ready"}},
}
local box = {"box", sprite = "CasketBoxRed", {"shine", sprite = "Rays", y = 14, color = c.lamplight, additive = true, alpha = 0}, {"lid", sprite = "CasketLidRed", y = 6}}
for i = 1, LIVES do
    box[#box + 1] = {"lamp" .. i, sprite = "CasketLamp", x = i * 24 - 48, y = -25}
    states.Activate["lamp" .. i] = m.fadeOut {at = 0.4, time = 0.4}
end

element.animated("Casket", {box, skins = skins, animations = states}, {view.sound("LoseHealth", "ChainLoseHealth", 1)})
