-- Orwen the lamplighter: a mole in a flat cap and a long green scarf, with his lighting pole.
local c = require "kit.palette"
local d = require "kit.draw"
local face = require "kit.cast.face"

local FUR, MUZZLE, TWEED, JACKET, SCARF, PAW = "#6a6280", "#b9a8b8", "#a5814f", "#3f4f86", "#4aa548", "#f0a8a4"
local RADIUS = 122

local function cap(view)
    local checks = d.stroke("M-150-100H150M-150-128H150M-90-170V-40M-45-170V-40M0-170V-40M45-170V-40M90-170V-40", c.dark(TWEED, 0.4), 4, 0.45)
    local peak = view.at(0, 78, 0.8, view.solid("M-104-76Q0-104 104-76Q96-50 0-56T-104-76Z", c.dark(TWEED, 0.2), {bevel = 4}))
    return d.group {
        rotate = 4, y = -8, view.isBack and peak, d.ball(0, -158, 11, TWEED, 3),
        view.solid("M-122-62C-160-110-90-156 0-156S160-110 122-62Q0-92-122-62Z", TWEED, {inside = checks}), not view.isBack and peak,
    }
end

local function head(view, mood)
    return {
        face.head(view, mood, {
            skull = "M0-120C74-120 112-70 124 10C134 80 70 122 0 122S-134 80-124 10C-112-70-74-120 0-120Z", color = FUR, radius = RADIUS,
            markings = {
                view.front(0, RADIUS, face.patch(0, 66, 78, 58, MUZZLE)),
                view.pair(48, RADIUS, face.patch(48, -8, 34, 32, c.light(FUR, 0.2))), view.pair(84, RADIUS, face.blush(84, 44, 26)),
            },
            eyes = {x = 48, y = -6, rx = 17, ry = 19, iris = "#5a4030", lid = c.light(FUR, 0.15), droop = 0.32},
            brow = {y = -38, d.stroke("M-18 2Q0-7 20 2", "#2a2238", 9)},
            snout = {y = 42, length = 78, girth = 50, color = MUZZLE, mouth = 62, mouthSize = 0.9, teeth = true, nose = {
                d.solid(d.ellipse(0, 38, 34, 26), "#f58a96", {line = 3}), d.mirrored(d.fill(d.ellipse(12, 44, 5, 7), "#8c3a50")), d.gleam(-11, 26, 11, 5, -10),
            }},
        }),
        not view.isBack and view.pair(60, RADIUS, d.stroke("M56 54Q100 42 144 50M58 66Q100 66 136 82", c.cream, 2.5, 0.8)),
        cap(view),
    }
end

local function clothes(view, radius)
    return {
        view.front(0, radius, {d.stroke("M-10-240V90", c.outline(JACKET), 6), times(4, function(i) return d.rivet(-36, -180 + 52 * i, 10) end)}),
        view.front(-100, radius * 1.3, d.group {x = -100, y = -50, rotate = -8, d.solid(d.box(0, 0, 50, 46, 6), TWEED, {line = 2.5})}),
    }
end

local function scarf(view, radius)
    local function stripes(shape) return {inside = d.stroke(shape, c.cream, 11, 0.85), bevel = 5} end
    local hanging = {
        d.rod("M42 20V48M60 22V52M78 22V52M96 20V48", SCARF, 7, 3),
        view.solid("M24-200H92Q112-80 104 26H34Q44-80 24-200Z", SCARF, stripes "M20-110H120M20-60H120M20-10H120"),
    }
    return {
        view.at(60, view.isBack and -radius * 0.5 or radius * 0.5, 0.8, hanging),
        view.solid("M-122-250Q0-210 122-250C150-230 146-190 120-176Q0-130-120-176C-146-190-150-230-122-250Z", SCARF, stripes "M-84-250L-94-150M-28-240L-32-140M28-240L32-140M84-250L94-150"),
    }
end

local function pole(view)
    return {
        d.rod("M0 130V-430", c.wood, 15, view.line), d.glow(0, -490, 80), d.rod("M0-420Q52-424 44-466", c.brass, 9, view.line * 0.7),
        d.brassPlate(d.box(0, -436, 30, 44, 8)), d.solid("M0-530Q36-474 0-460Q-36-474 0-530Z", c.amber, {line = 0, inside = d.glow(0, -474, 24, c.cream)}),
    }
end

return {
    head = head, headHeight = 320, stature = 2.45,
    body = {width = 390, height = 250, color = JACKET, clothes = clothes, trimmings = scarf},
    arms = {sleeve = JACKET, cuff = TWEED, paw = PAW, pawSize = 1.25, holds = pole},
    legs = {length = 80, color = "#5e4a3c", foot = "#3a3048"},
    habits = {"LookAround", "Doze"},
}
