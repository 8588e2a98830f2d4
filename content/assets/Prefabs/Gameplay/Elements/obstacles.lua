-- What takes hits: each has a look for every point of health, sheds bits when it loses one, and bursts at the last.
local c = require "kit.palette"
local d = require "kit.draw"
local element = require "_element"
local fx = require "_effects"
local m = require "kit.motion"
local pieces = require "kit.pieces"
local view = require "kit.view"

local SHARD_COUNT = 7
local HIT_TIME, DESTROY_TIME = 0.28, 0.36
local SOUND_LIMIT = 2

local function splinter(color) return d.solid("M-13-9L4-14L14 2L-2 13Z", color, {line = 2, bevel = 2}) end

local OBSTACLES = {
    Crate = {health = 2, draw = pieces.crate, shard = d.wood("M-20-6L16-7L21-1L15 2L19 7L-18 6Z", nil, {line = 2, bevel = 2}), hit = "CrateLoseHealth", destroy = "CrateDestroy"},
    Rock = {health = 2, draw = pieces.rock, shard = splinter("#a09db8"), hit = "CrateLoseHealth", destroy = "CrateDestroy"},
    Glass = {health = 2, draw = pieces.glass, clear = true, shard = splinter("#cfe6fa"), hit = "IceLoseHealth", destroy = "IceDestroy"},
    Ice = {health = 3, draw = pieces.ice, clear = true, shard = splinter("#b9ecff"), hit = "IceLoseHealth", destroy = "IceDestroy"},
    Chain = {health = 3, draw = pieces.chain, shard = pieces.link(), hit = "ChainLoseHealth", destroy = "ChainDestroy"},
    SpiderWeb = {health = 4, draw = pieces.web, clear = true, shard = d.stroke("M-14 4Q-6-10 0 0T14-4M0 0L3 12", "#f6f2ff", 2.2)},
    Button = {health = 1, draw = pieces.button, shard = d.rod("M-12 3Q-5-9 0 0T12-3", c.cream, 3.5, 1.2), destroy = "ButtonDestroy"},
    Key = {draw = pieces.key, shard = d.sparkle(0, 0, 14, c.lamplight), destroy = "KeyDestroy"},
}

--- Thrown outwards, and pulled down.
local function scatter(animation, time, reach, size)
    for i = 1, SHARD_COUNT do
        local x, y = d.polar(reach * (0.75 + 0.25 * (i % 3)), 360 * i / SHARD_COUNT + 20)
        animation["shard" .. i] = {
            x = {{0, x * 0.3}, {time, x, "OutQuad"}},
            y = {{0, y * 0.3}, {time * 0.5, y * 0.8 + 14, "OutQuad"}, {time, y * 0.8 - 22, "InQuad"}},
            rotation = {{0, 50 * i}, {time, 50 * i - x * 3}},
            scale = size * (0.8 + 0.2 * (i % 3)),
            alpha = {{0, 1}, {time * 0.6, 1}, {time, 0}},
        }
    end
    return animation
end

for name, obstacle in pairs(OBSTACLES) do
    local looks, animations = {}, {}
    for health = 1, obstacle.health or 1 do
        local look, drawing = name .. health, obstacle.draw(health)
        sprite(look, element.SIZE, obstacle.clear and drawing or d.shadow(drawing, 3))
        looks[look] = look
        animations[obstacle.health and "Idle_" .. health or "Idle"] = {body = {attachment = look}}
        if health < (obstacle.health or 1) then
            local jolt = {attachment = look, m.squash {time = HIT_TIME, amount = 0.1}, m.wobble {time = HIT_TIME, degrees = 5}}
            animations["LoseHealth_" .. health] = scatter({body = jolt}, HIT_TIME, 62, 0.7)
        end
    end
    sprite(name .. "Shard", {56, 56}, obstacle.shard)
    animations.Destroy = scatter({
        body = {scale = {{0, 1}, {0.12, 1.22, "OutQuad"}}, alpha = {{0, 1}, {0.05, 1}, {0.13, 0}}},
        flash = m.burst {time = 0.25},
    }, DESTROY_TIME, 88, 1.1)

    local rig = {{"body", sprite = name .. 1, attachments = looks}, {"flash", sprite = "Aura", additive = true, alpha = 0}, animations = animations}
    for i = 1, SHARD_COUNT do
        rig[#rig + 1] = {"shard" .. i, sprite = name .. "Shard", alpha = 0}
    end
    element.animated(name, rig, {
        obstacle.hit and view.sound("LoseHealth", obstacle.hit, SOUND_LIMIT) or false,
        obstacle.destroy and view.sound("Destroy", obstacle.destroy, SOUND_LIMIT) or false,
    })
end

-- The dust that a hit raises from three of them, drawn over their neighbours.
for name, color in pairs {Crate = "#e8c08a", Glass = "#dff0ff", Ice = "#b9ecff"} do
    local dust = fx.swarm("dust", 5, {sprite = "../Animations/Smoke", color = c.alpha(color, 0.7)})
    local glints = fx.swarm("glint", 5, {sprite = "../Animations/Sparkle", color = color, additive = true})
    local animations = {}
    for health = 1, OBSTACLES[name].health - 1 do
        animations["LoseHealthEffect_" .. health] = merge(dust.fly {reach = 52, time = HIT_TIME, size = 0.4, grow = 1.6}, glints.fly {reach = 74, time = HIT_TIME, size = 0.4})
    end
    fx.effect(name .. "Effect", fx.rig {dust.parts, glints.parts, animations = animations})
end
