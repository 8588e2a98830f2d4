-- The four combos. They glow and stir, so that they stand out among the crystals.
local c = require "kit.palette"
local d = require "kit.draw"
local element = require "_element"
local m = require "kit.motion"
local pieces = require "kit.pieces"
local view = require "kit.view"

sprite("Aura", {160, 160}, d.glow(0, 0, 78, c.white))
sprite("Rays", {160, 160}, d.blur(1.5, d.fill(d.star(0, 0, 12, 72, 30), d.radial {c.white, c.alpha(c.white, 0)})))
sprite("FuseSpark", {64, 64}, {d.glow(0, 0, 28), d.fill(d.star(0, 0, 6, 15, 5), c.amber), d.sparkle(0, 0, 12)})

local function swell(time, to)
    return {scale = {{0, 1}, {time * 0.25, 0.88, "OutQuad"}, {time, to, "InQuad"}}, alpha = {{0, 1}, {time * 0.85, 1}, {time, 0}}}
end

local COMBOS = {
    Line = {
        aura = "#ff9d6b", time = 0.16,
        idle = {x = {{0, 0}, {0.3, 3, "OutSine"}, {0.9, -3, "InOutSine"}, {1.2, 0, "InSine"}, {2.4, 0}}},
        destroy = {scaleX = {{0, 1}, {0.07, 0.75, "OutQuad"}, {0.13, 1.35}}, alpha = {{0, 1}, {0.1, 1}, {0.14, 0}}},
    },
    Bomb = {aura = c.amber, time = 0.2, fuse = {39, 40}, idle = m.repeated(2, m.breathe {time = 1.2, amount = 0.035}), destroy = swell(0.2, 1.5)},
    Dynamite = {aura = "#ff7a55", time = 0.24, fuse = {31, 35}, idle = m.sway {time = 2.4, degrees = 5}, destroy = swell(0.24, 1.6)},
    Rainbow = {
        aura = "#e3d0ff", time = 0.8, rays = true, idle = m.sway {time = 2.4, degrees = 8},
        destroy = {rotation = {{0, 0}, {0.8, -540, "InQuad"}}, scale = {{0, 1}, {0.2, 1.35, "OutBack"}, {0.6, 1.35}, {0.8, 0, "InBack"}}},
    },
}

for kind, combo in pairs(COMBOS) do
    sprite(kind, element.SIZE, d.shadow(pieces.combos[kind](), 3))
    local fuse = combo.fuse or {0, 0}
    local flicker = {m.repeated(8, m.pulse {to = 1.35}), m.spin {time = 2.4}}
    local function unlit() return {alpha = {{0, 1}, {combo.time * 0.8, 1}, {combo.time, 0}}} end

    element.animated(kind .. "Combo", {
        {"aura", sprite = "Aura", color = combo.aura, additive = true},
        {"rays", sprite = combo.rays and "Rays" or nil, additive = true},
        {"body", sprite = kind, {"spark", sprite = combo.fuse and "FuseSpark" or nil, x = fuse[1], y = fuse[2]}},
        {"flash", sprite = "Aura", additive = true, alpha = 0},
        animations = {
            Idle = {aura = m.glimmer {time = 2.4, low = 0.55}, rays = m.spin {time = 2.4, degrees = 60}, body = combo.idle, spark = flicker},
            Appear = {aura = m.fadeIn {time = 0.28}, rays = m.pop {time = 0.28}, body = m.pop {time = 0.28, from = 0.3}, flash = m.burst {time = 0.28, to = 1.8}},
            BoosterRainbowApply = combo.rays and {
                body = {scale = {{0, 0}, {0.3, 2.2, "OutBack"}, {0.45, 2.2}, {0.62, 1, "InCubic"}}, rotation = {{0, 200}, {0.45, 0, "OutCubic"}}},
                rays = {m.spin {time = 0.9, degrees = 120}, scale = {{0, 0}, {0.3, 3.4, "OutCubic"}, {0.9, 1, "InOutSine"}}},
                aura = m.fadeIn(), flash = m.burst {at = 0.6, time = 0.3, from = 0.8, to = 2.2},
                events = {{0.6, "Ready"}},
            } or nil,
            Destroy = {
                body = combo.destroy, aura = {unlit(), scale = {{0, 1}, {combo.time, 1.7}}}, rays = {unlit(), scale = {{0, 1}, {combo.time, 2.4, "OutQuad"}}},
                flash = m.burst {at = combo.time * 0.4, time = combo.time * 0.6, from = 0.7},
                events = {{combo.time * 0.6, "Destroyed"}},
            },
        },
    }, {combo.rays and view.sound("BoosterRainbowApply", "BoosterRainbowApply") or false})
end
