-- Boosters at work, and what flies between the board and its panels: lightnings, charges, added moves and comets.
local c = require "kit.palette"
local d = require "kit.draw"
local fx = require "_effects"
local m = require "kit.motion"
local pieces = require "kit.pieces"
local world = require "kit.world"

local effect, light, rig, together = fx.effect, fx.light, fx.rig, fx.together
local ELECTRIC, OVER_PANELS = "#8fe6ff", "UI - Elements - Animations"

local sparks = fx.swarm("spark", 10, {sprite = "Streak", color = c.lamplight, additive = true})
local dust = fx.swarm("dust", 6, {sprite = "Smoke", color = c.alpha(c.cream, 0.6)})

--- The parts of something that strikes a cell, and their motions for a blow `at` that time.
local function impactParts(color) return {light("ring", "Shockwave", {color = color}), light("flash", "Flash", {color = color}), table.unpack(sparks.parts)} end
local function impact(at, time, size)
    return together {
        ring = m.burst {at = at, time = time, from = 0.1, to = 0.8 * size}, flash = m.burst {at = at, time = time * 0.6, to = size},
        sparks.fly {at = at, time = time, reach = 150 * size, size = 0.6, aim = true},
    }
end

-- Boosters ---------------------------------------------------------------------------------------------------------

-- Held at the end of its handle, with its head to the left.
sprite("HammerSwung", {300, 180}, d.shadow({
    d.wood(d.box(-95, 0, 220, 24, 10)), d.solid(d.box(-20, 0, 64, 30, 10), c.plum, {line = 3}),
    d.solid(d.box(-190, 0, 66, 116, 12), c.silver, {inside = d.gleam(-206, -20, 7, 28, 0)}),
    d.brassPlate(d.box(-190, -52, 76, 22, 6)), d.brassPlate(d.box(-190, 52, 76, 22, 6)), d.rivet(-190, 0, 8),
}), {pivot = {0.88, 0.5}})

effect("BoosterHammerApply", {
    {"hammer", sprite = "HammerSwung", x = 190, y = 66},
    animations = {
        BoosterHammerApply = {
            hammer = {
                m.pop {time = 0.2, from = 0.4}, m.fadeIn {time = 0.1}, m.fadeOut {at = 0.62, time = 0.18},
                rotation = {{0, -25}, {0.36, -72, "OutCubic"}, {0.47, 2, "InCubic"}, {0.6, -16, "OutQuad"}, {0.8, -22}},
            },
            events = {{0.47, "Hit"}},
        },
    },
})

effect("HammerApplyEffect", rig {
    dust.parts, impactParts(c.cream),
    animations = {HammerApplyEffect = together {impact(0, 0.35, 1), dust.fly {time = 0.45, reach = 100, size = 0.4, grow = 1.8}}},
})

local KEG = "M-36-50H36Q58 0 36 50H-36Q-58 0-36-50Z"
sprite("PowderKeg", {150, 190}, d.shadow({
    d.rod("M0-50Q0-70 20-72", c.cream, 6, 2),
    d.solid(KEG, c.wood, {inside = {
        map({-24, 0, 24}, function(x) return d.stroke(("M%d-50Q%d 0 %d 50"):format(x * 0.75, x * 1.25, x * 0.75), c.walnut, 2.5) end),
        map({-32, 32}, function(y) return d.solid(d.box(0, y, 120, 12), c.iron, {line = 2, bevel = 2}) end),
    }}),
    d.solid(d.star(0, 0, 8, 20, 11), c.red, {line = 2, bevel = 2}),
}))

local function dropped(height, time)
    return {y = {{0, height}, {time, 0, "InQuad"}}, m.fadeIn {time = 0.1}, rotation = {{0, 40}, {time, 0}}}
end

effect("BoosterExplosiveApply", {
    light("glow", "Glow", {color = c.orange}),
    {"keg", sprite = "PowderKeg", {"fuse", sprite = "Sparkle", x = 22, y = 72, color = c.lamplight, scale = 0.7}},
    animations = {
        BoosterExplosiveApply = {
            keg = {dropped(380, 0.28), m.squash {at = 0.28, time = 0.22}, m.wobble {at = 0.45, time = 0.3}, m.fadeOut {at = 0.78, time = 0.04},
                scale = {{0.5, 1}, {0.8, 1.5, "InQuad"}}},
            fuse = {m.spin {time = 0.8, degrees = -720}, m.repeated(4, m.pulse {time = 0.2, to = 1.5})},
            glow = {alpha = {{0.3, 0}, {0.78, 1}, {0.82, 0}}},
            events = {{0.78, "Hit"}},
        },
    },
})

sprite("DroppedBomb", {140, 140}, d.shadow(pieces.bomb(), 3))
effect("BoosterBombsApply", rig {
    dust.parts, {"bomb", sprite = "DroppedBomb"}, impactParts(c.amber),
    animations = {
        BoosterBombsApply = together {
            bomb = {dropped(300, 0.25), m.squash {at = 0.25, time = 0.3}, scale = {{0, 1.8}, {0.25, 1, "InQuad"}}},
            impact(0.25, 0.3, 0.8), dust.fly {at = 0.25, time = 0.3, reach = 80, size = 0.35, grow = 1.6},
        },
    },
})

-- Added moves ------------------------------------------------------------------------------------------------------

sprite("MovesToken", {200, 200}, d.shadow {
    d.brassPlate(d.circle(0, 0, 80)), d.solid(d.circle(0, 0, 64), c.teal, {inside = d.glow(0, -10, 56, c.aqua, 0.6)}),
    d.rosette(8, d.rivet(0, -72, 3.5)),
    d.solid("M-11-40H11V-11H40V11H11V40H-11V11H-40V-11H-11Z", c.cream, {line = 3, bevel = 3}),
})

local function movesToken(name, flightTime, flight)
    effect(name, rig {
        light("rays", "Rays", {color = c.amber}), {"token", sprite = "MovesToken"}, impactParts(c.lamplight),
        animations = {
            Appear = {token = {scale = {{0, 0}, {0.35, 1.5, "OutBack"}, {0.7, 1.5}}}, rays = {m.burst {time = 0.7, to = 1.3}, m.spin {time = 0.7, degrees = 50}}},
            Fly = {token = flight, duration = flightTime},
            Apply = together {token = {scale = {{0, 0.7}, {0.15, 0, "InBack"}}}, impact(0.05, 0.25, 0.9)},
        },
    })
end

movesToken("BoosterMovesApply", 0.33, {scale = {{0, 1.5}, {0.33, 0.7}}})
movesToken("AccumulativeBonusMoves", 0.93, {scale = {{0, 0}, {0.4, 1.2, "OutBack"}, {0.93, 0.7, "InQuad"}}, x = {{0, 0}, {0.45, 190, "OutSine"}, {0.93, 0, "InSine"}}})

-- The accumulative bonus -------------------------------------------------------------------------------------------

sprite("Bolt", {100, 130}, d.halo(d.solid("M12-48L-26 8H-4L-12 48L26-10H4Z", c.gold, {line = 3, bevel = 3}), ELECTRIC, 6))

local function wake(color, density)
    return world.sparks {
        sprite = "Sparkle", color = color, sortingLayer = OVER_PANELS,
        with.ParticleSystem {burst = 0, looping = true, worldSpace = true, rate = 20, rateOverDistance = density, speed = {0.1, 0.9}, blend = "Additive"},
    }
end

template("AccumulativeBonusLightning", node {
    fx.pooled(), with.AccumulativeBonusLightning {head = "Head"}, wake(ELECTRIC, 7),
    node {"Head", world.sprite {"Glow", sprite = "Glow", color = ELECTRIC, additive = true, scale = 0.55, order = 1}, world.sprite {"Bolt", sprite = "Bolt", order = 2}},
})

effect("AccumulativeBonus", rig {
    light("glow", "Glow", {color = ELECTRIC, scale = 0.8}), light("rays", "Rays", {color = c.cream, scale = 0.45}), impactParts(ELECTRIC),
    animations = {
        Fly = {glow = m.glimmer {time = 0.5, low = 0.7}, rays = {alpha = 1, m.spin {time = 0.5, degrees = -180}}},
        Appear = together {glow = m.fadeOut {time = 0.3}, impact(0, 0.35, 1.2)},
    },
})

-- The bonus phase --------------------------------------------------------------------------------------------------

sprite("Comet", {140, 140}, {d.glow(0, 0, 66, c.amber), d.solid(d.star(0, 0, 5, 32, 15, 3), c.gold, {line = 2, outline = c.cream}), d.sparkle(-6, -8, 18)})

template("BonusMoveActivation", node {
    with.PrefabComponent {}, with.SortingGroup {sortingLayer = OVER_PANELS},
    with.BonusMoveComet {fadeTime = 0.25, flySpeed = 17, trailRenderer = "Trail", cometRenderer = "Head"},
    node {"Trail", with.TrailRenderer {sprite = "Beam", time = 0.45, widths = {0.6, 0.35, 0}, colors = {c.cream, c.amber, c.alpha(c.violet, 0)}, blend = "Additive"}},
    world.sprite {"Head", sprite = "Comet", order = 1},
})
