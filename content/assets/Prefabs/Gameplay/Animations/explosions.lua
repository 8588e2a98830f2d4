-- What combos leave behind: fire and smoke, rockets, the prism's rays, and the gathering of a match into a new combo.
local c = require "kit.palette"
local d = require "kit.draw"
local fx = require "_effects"
local m = require "kit.motion"
local pieces = require "kit.pieces"
local view = require "kit.view"
local world = require "kit.world"

local CELL, effect, light, rig, together = fx.CELL, fx.effect, fx.light, fx.rig, fx.together
local FIRE, SMOKE = "#ff8a2b", "#b7a6d6"

local function billow(radius)
    return times(7, function(i)
        local x, y = d.polar(i == 7 and 0 or radius * 0.5, i * 60 + 10)
        return d.circle(x, y, radius * (i == 7 and 0.6 or 0.4 + 0.05 * (i % 3)))
    end)
end

local function cloud(radius, colors)
    return map(billow(radius), function(ball) return d.fill(ball, d.radial(colors, 0.38, 0.32, 0.75)) end)
end

sprite("Smoke", {140, 140}, d.blur(2, cloud(58, {"#ffffff", "#e4dcf0", "#a99cc4"})))
sprite("Fireball", {220, 220}, {d.blur(6, cloud(92, {"#ffd34d", FIRE, "#f0552a"})), d.blur(9, cloud(62, {"#ffffff", "#fff0a8", "#ffc93d"}))})
sprite("Flash", {240, 240}, {d.glow(0, 0, 110, c.white), d.blur(2, d.fill(d.star(0, 0, 8, 112, 30), d.radial {c.white, c.white, c.alpha(c.white, 0)}))})
sprite("Shockwave", {320, 320}, d.fill(d.circle(0, 0, 156), d.radial({{0.6, "#ffffff00"}, {0.88, "#ffffff70"}, {0.95, "#ffffffff"}, {1, "#ffffff00"}}, 0.5, 0.5, 0.5)))
sprite("Streak", {120, 32}, d.blur(1.2, d.fill("M-56 0L40-7Q56 0 40 7Z", d.linear({"#ffffff00", "#ffffffff"}, 0))))
sprite("Beam", {128, 64}, d.fill(d.rect(-64, -32, 128, 64), d.linear {"#ffffff00", "#ffffff60", "#ffffffff", "#ffffff60", "#ffffff00"}), {trim = false})
sprite("Chip", {40, 40}, d.gem({0, -15, 12, -2, 4, 14, -11, 6}, "#f4ecff"))
sprite("Scorch", {128, 128}, d.blur(6, d.fill(d.box(0, 0, 96, 96, 18), d.radial {"#fff0b8", FIRE})))

local function sparks(name, count, color) return fx.swarm(name, count, {sprite = "Streak", color = color or c.lamplight, additive = true}) end
local function stars(name, count, color) return fx.swarm(name, count, {sprite = "Sparkle", color = color or c.cream, additive = true}) end

-- Crystals ---------------------------------------------------------------------------------------------------------

-- A crystal's sprite cannot animate itself, so it rides on the bone "Element".
local function shatter(swell)
    return {
        Element = {scale = {{0, 1}, {0.07, swell, "OutQuad"}, {0.22, 0, "InQuad"}}},
        glow = m.burst {from = 0.25, to = 0.7, time = 0.22},
    }
end

local chips, glints = fx.swarm("chip", 6, {sprite = "Chip"}), stars("glint", 4)
effect("Crystal", rig {
    {"Element"}, light("glow", "Glow"), light("ring", "Shockwave", {color = c.cream}), chips.parts, glints.parts,
    animations = {
        Destroy = shatter(1.25),
        MatchDestroy = shatter(1.15),
        MatchDestroyEffect = together {
            ring = m.burst {at = 0.05, time = 0.3, from = 0.15, to = 0.48},
            chips.fly {at = 0.07, time = 0.42, reach = 84, size = 0.85, grow = 0.5, fall = 36, spin = 260},
            glints.fly {at = 0.07, time = 0.38, reach = 62, size = 0.5},
        },
    },
}, view.sound("MatchDestroy", "CrystalMatchDestroy", 1))

local motes = stars("mote", 8)
effect("ComboGrid", rig {
    {"MainElement"}, {"Element"},
    light("glow", "Glow"), light("rays", "Rays"), light("ring", "Shockwave"), light("flash", "Flash", {color = c.cream}), motes.parts,
    animations = {
        ComboGridMainElement = {
            MainElement = {scale = {{0, 1}, {0.14, 0.9, "OutQuad"}, {0.3, 1.3, "InQuad"}, {0.38, 0, "InQuad"}, {0.42, 0}}},
            events = {{0.33, "Ready"}},
        },
        ComboGridElement = {
            Element = {scale = {{0, 1}, {0.14, 1.15, "OutQuad"}, {0.3, 0.8}, {0.38, 0, "InQuad"}, {0.42, 0}}},
            glow = m.burst {time = 0.38, from = 0.4, to = 0.6},
        },
        ComboGridEffect = together {
            ring = {scale = {{0, 1.1}, {0.3, 0.1, "InQuad"}}, alpha = {{0, 0}, {0.2, 0.8}, {0.3, 0}}},
            flash = m.burst {at = 0.28, time = 0.26, to = 0.9},
            rays = {m.burst {at = 0.28, time = 0.42, from = 0.2, to = 0.7}, m.spin {time = 0.7, degrees = 70}},
            motes.fly {at = 0.3, time = 0.4, reach = 120, size = 0.55},
        },
    },
})

-- Bombs and dynamite -----------------------------------------------------------------------------------------------

local smoke, flames, embers = fx.swarm("smoke", 8, {sprite = "Smoke", color = c.alpha(SMOKE, 0.6)}), fx.swarm("flame", 7, {sprite = "Fireball"}), sparks("ember", 14)

local function fireworks(animations)
    return rig {
        light("scorch", "Scorch", {color = c.white}), light("glow", "Glow", {color = FIRE}), smoke.parts, flames.parts,
        {"core", sprite = "Fireball", alpha = 0}, light("ring", "Shockwave"), light("echo", "Shockwave", {color = FIRE}),
        light("flash", "Flash", {color = c.cream}), embers.parts,
        animations = animations,
    }
end

--- An explosion that reaches about `cells` from its centre.
local function blast(cells, time)
    local reach = cells * CELL
    return together {
        glow = m.burst {time = time, from = cells * 0.6, to = cells * 1.5},
        core = {m.burst {time = time * 0.7, from = cells * 0.25, to = cells * 0.7}, m.spin {time = time, degrees = 30}},
        flash = m.burst {time = time * 0.35, from = cells * 0.4, to = cells},
        ring = m.burst {time = time * 0.7, from = 0.2, to = reach / 130},
        echo = m.burst {at = time * 0.15, time = time * 0.7, from = 0.2, to = reach / 170},
        flames.fly {time = time * 0.7, reach = reach * 0.6, size = cells * 0.3, grow = 1.2},
        smoke.fly {at = time * 0.15, time = time * 0.85, reach = reach * 0.8, size = cells * 0.35, grow = 1.7},
        embers.fly {time = time * 0.8, reach = reach * 1.35, size = 0.6 + cells * 0.2, aim = true},
    }
end

effect("RadialExplosion", fireworks {
    DetonationEffect = blast(2, 0.6),
    SlotEffect = {scorch = {alpha = {{0, 0}, {0.06, 0.8}, {0.45, 0, "OutQuad"}}, scale = {{0, 0.7}, {0.12, 1.08, "OutQuad"}}}},
})
effect("SuperComboExplosion", fireworks {BombBomb = blast(3, 0.7), BombDynamite = blast(4, 0.8), DynamiteDynamite = blast(5.5, 0.9)})

local cinders = sparks("cinder", 4)
effect("RadialExplosionEffect", rig {
    {"smoke", sprite = "Smoke", color = c.alpha(SMOKE, 0.6), alpha = 0}, light("fire", "Fireball", {color = "#c8642a"}), cinders.parts,
    animations = {
        RadialExplosionEffect = together {
            fire = m.burst {time = 0.26, from = 0.35, to = 0.75},
            smoke = {m.burst {at = 0.06, time = 0.34, from = 0.4, to = 0.85}, y = {{0, 0}, {0.4, 22}}},
            cinders.fly {time = 0.3, reach = 80, size = 0.4, aim = true},
        },
    },
})

-- Rockets, drawn flying to the left --------------------------------------------------------------------------------

sprite("RocketBody", {180, 110}, d.shadow({
    d.solid("M20-16L52-40L62-38L50-10Z", c.brass, {line = 3}), d.solid("M20 16L52 40L62 38L50 10Z", c.brass, {line = 3}),
    d.solid(d.box(12, 0, 84, 42, 8), c.red, {line = 3.5, inside = times(2, function(i) return d.fill(d.box(i * 30 - 34, 0, 12, 44), c.cream) end)}),
    d.brassPlate("M-26-26Q-60-16-76 0Q-60 16-26 26Z", {line = 3.5}), d.gleam(6, -11, 26, 3, 0),
}, 3))
sprite("RocketFlame", {260, 90}, {
    d.blur(4, d.fill("M0-22Q70-30 240 0Q70 30 0 22Z", d.linear({"#ffc93d", FIRE, "#d8362a00"}, 0))),
    d.blur(2, d.fill("M0-12Q40-16 130 0Q40 16 0 12Z", d.linear({"#ffffff", "#fff0a8", "#ffc93d00"}, 0))),
}, {pivot = {0.04, 0.5}})

local function puff(rise, size)
    return {puff = {m.burst {time = 0.5, from = size * 0.5, to = size}, x = {{0, 30}, {0.5, 70, "OutQuad"}}, y = {{0, 0}, {0.5, rise}}, m.spin {time = 0.5, degrees = rise * 3}}}
end

local trail = sparks("spark", 7)
effect("LineComboAnimation", rig {
    {"puff", sprite = "Smoke", color = c.alpha(c.cream, 0.65), alpha = 0},
    light("wake", "Streak", {x = 230, rotation = 180, scaleX = 4.5, scaleY = 4, color = c.amber}),
    {"flame", sprite = "RocketFlame", x = 50, alpha = 0}, {"body", sprite = "RocketBody", alpha = 0},
    light("beam", "Streak"), light("counterBeam", "Streak", {rotation = 180}),
    light("flash", "Flash", {color = c.cream}), light("ring", "Shockwave"), trail.parts,
    animations = {
        Rocket = {
            body = {alpha = 1}, wake = {alpha = 0.7, scaleX = {{0, 0}, {0.25, 1}}, x = {{0, -200}, {0.25, 0}}},
            flame = {alpha = 1, m.repeated(12, {scaleX = {{0, 0.7}, {0.05, 1.1}, {0.1, 0.7}}})},
        },
        Smoke1 = puff(16, 0.8),
        Smoke2 = puff(-10, 0.62),
        Sparks = trail.fly {time = 0.4, reach = 100, size = 0.45, aim = true},
        Blocked = together {
            flash = m.burst {time = 0.22, to = 0.9}, ring = m.burst {time = 0.3, from = 0.1, to = 0.6},
            trail.fly {time = 0.35, reach = 130, size = 0.6, aim = true},
        },
        DestroyEffect = {flash = m.burst {time = 0.25, to = 1.1}, beam = m.burst {time = 0.3, from = 2, to = 5}, counterBeam = m.burst {time = 0.3, from = 2, to = 5}},
    },
})

-- The prism --------------------------------------------------------------------------------------------------------

local spectrum = map({"Azure", "Green", "Yellow", "Red", "Violet"}, function(name) return pieces.colors[name] end)

template("RainbowActivationCharge", node {
    fx.pooled(),
    node {"Trail", with.TrailRenderer {sprite = "Beam", time = 0.22, widths = {0.5, 0.36, 0.05}, colors = {c.white, table.unpack(spectrum)}, blend = "Additive"}},
    world.sprite {"Glow", sprite = "Glow", color = "#e3d0ff", additive = true, scale = 0.4, order = 1},
    world.sprite {"Head", sprite = "Sparkle", scale = 0.8, order = 2},
})

local turning = {light("glow", "Glow", {color = "#7a45c0"}), light("ring", "Shockwave", {color = "#c9a0ff"}), light("flash", "Flash", {color = c.white})}
local flare = {glow = m.burst {time = 0.35, from = 0.4, to = 0.9}, ring = m.burst {time = 0.35, from = 0.1, to = 0.55}, flash = m.burst {time = 0.18, from = 0.15, to = 0.5}}
for i, color in ipairs(spectrum) do
    local swarm = stars("colour" .. i .. "_", 2, c.light(color, 0.4))
    turning[#turning + 1] = swarm.parts
    flare[#flare + 1] = swarm.fly {time = 0.4, reach = 95, size = 0.5}
end
turning.animations = {TurningBonus = together(flare)}
effect("TurningBonus", rig(turning))

-- Two combos that merge, on the left cell --------------------------------------------------------------------------

local MERGE = 0.5

local function circle(from, side)
    local home = -CELL / 2 - from
    return {
        x = {{0, 0}, {0.3, -from * 2.3, "InOutSine"}, {MERGE, home, "InBack"}},
        y = {{0, 0}, {0.15, 52 * side, "OutSine"}, {0.36, -14 * side, "InOutSine"}, {MERGE, 0, "InSine"}},
        scale = {{0, 1}, {0.3, 1.45, "OutQuad"}, {MERGE, 1, "InQuad"}},
    }
end

effect("SuperComboApply", {
    {"Left", x = -CELL / 2},
    {"Right", x = CELL / 2},
    animations = {SuperComboAppear = {Left = circle(-CELL / 2, -1), Right = circle(CELL / 2, 1)}},
}, view.sound("SuperComboAppear", "Swap"))

effect("SuperComboAppearEffect", {
    light("rays", "Rays", {color = c.amber}),
    light("ring", "Shockwave", {x = -CELL / 2}),
    light("flash", "Flash", {x = -CELL / 2, color = c.cream}),
    animations = {
        SuperComboAppearEffect = {
            rays = {m.burst {time = MERGE + 0.1, from = 0.3, to = 1}, m.spin {time = MERGE + 0.1, degrees = 120}},
            ring = {scale = {{0.1, 1.8}, {MERGE, 0.1, "InQuad"}}, alpha = {{0.1, 0}, {0.35, 0.9}, {MERGE, 0}}},
            flash = m.burst {at = MERGE - 0.06, time = 0.26, from = 0.5, to = 1.5},
        },
    },
})
