-- What a character is thinking, shown in a little cloud over its head. One skeleton holds them all.
local c = require "kit.palette"
local d = require "kit.draw"
local m = require "kit.motion"

local SIZE = {220, 220}

local function puffs()
    return table.concat(times(8, function(i)
        local x, y = d.polar(58, i * 45 + 20)
        return d.circle(x * 1.1, y * 0.85, 34)
    end))
end

sprite("Cloud", {260, 240}, d.shadow {
    d.stroke(puffs(), c.outline(c.dusk), 10), ('<path d="%s" fill="%s"/>'):format(puffs() .. d.circle(0, 0, 60), d.linear {c.white, c.cream, c.parchment}),
})
sprite("Puff", {60, 60}, d.solid(d.circle(0, 0, 14), c.cream, {outline = c.outline(c.dusk), line = 5}))

local function note(x, y, color)
    return d.at(x, y, {d.rod("M14 26V-34Q20-14 36-12", color, 8, 3.5), d.group {y = 28, rotate = -20, d.solid(d.ellipse(0, 0, 19, 14), color, {line = 3.5})}})
end

local function snore(x, y, size) return d.group {x = x, y = y, scale = size, d.rod("M-18-20H18L-18 20H18", c.blue, 11, 4)} end

local SYMBOLS = {
    Idea = {idle = m.breathe {time = 0.7, amount = 0.07}, {
        d.glow(0, -12, 84), d.stroke("M-58-14H-46M58-14H46M-42-52L-34-44M42-52L34-44", c.orange, 6),
        d.solid("M-15 28C-16 10-35 4-35-18C-35-62 35-62 35-18C35 4 16 10 15 28Z", c.gold, {paint = d.radial({c.white, c.lamplight, c.gold}, 0.45, 0.4, 0.6)}),
        d.stroke("M-5 26L-11-10L0-2L11-10L5 26", c.orange, 3), d.brassPlate(d.box(0, 39, 32, 22, 7)),
    }},
    Question = {idle = m.sway {time = 1.2, degrees = 12}, {d.rod("M-23-24C-23-58 28-56 26-24C24-6 0-6 0 14", c.teal, 18), d.ball(0, 44, 11, c.teal)}},
    Surprise = {idle = m.wobble {time = 0.7, degrees = 9}, {
        d.solid(d.polygon({-20, -56, 20, -56, 9, 20, -9, 20}, 9), c.red), d.ball(0, 43, 12, c.red), d.stroke("M-38-30L-56-40M38-30L56-40M-38-4H-58M38-4H58", c.orange, 6),
    }},
    Heart = {idle = m.pulse {time = 0.7, to = 1.18}, {
        d.solid("M0 48C-84-6-34-72 0-26C34-72 84-6 0 48Z", c.red, {bevel = 6}), d.gleam(-24, -20, 13, 7),
    }},
    Sleep = {idle = m.bob {time = 1.8, height = 7}, {snore(-42, 26, 0.55), snore(-8, 6, 0.8), snore(36, -20, 1.05)}},
    Music = {idle = {m.sway {time = 0.9, degrees = 9}, m.bob {time = 0.9, height = 5}}, {note(-32, 6, c.plum), note(22, -12, c.teal)}},
}

local attachments, animations = {}, {}
for name, symbol in pairs(SYMBOLS) do
    sprite(name, SIZE, symbol[1])
    attachments[name] = name
    local shown = {attachment = name}
    animations["Appear" .. name] = {
        puff = m.pop {time = 0.15}, cloud = m.pop {at = 0.06, time = 0.3}, symbol = {shown, m.pop {at = 0.16, time = 0.3}},
    }
    animations["Idle" .. name] = {symbol = {shown, symbol.idle}}
    animations["Disappear" .. name] = {symbol = shown, cloud = m.vanish {time = 0.22}, puff = m.vanish {at = 0.1, time = 0.15}}
end

skeleton("CommonEmotions", {
    {"puff", sprite = "Puff", x = -26, y = 20},
    {"cloud", sprite = "Cloud", y = 130, {"symbol", attachments = attachments}},
    animations = animations,
})
