-- The assistant: a young mouse in an orange jumper, with a satchel.
local c = require "kit.palette"
local d = require "kit.draw"
local face = require "kit.cast.face"

local MOUSE, MUZZLE, JUMPER, COLLAR = "#cf9f74", "#fbe9d0", "#e8702c", "#ffd04d"
local RADIUS = 108

local function head(view, mood)
    local whiskers = d.stroke("M52 46Q100 30 146 34M54 55Q102 52 144 64M52 63Q92 70 126 90", "#fff3dc", 2.5, 0.9)
    return {
        face.head(view, mood, {
            skull = "M0-96L-6-120L14-100L26-118L30-94C78-82 104-44 110 4C116 56 60 102 0 102S-116 56-110 4C-104-54-64-96 0-96Z",
            color = MOUSE, radius = RADIUS,
            markings = {
                view.front(0, RADIUS, face.patch(0, 62, 66, 48, MUZZLE)), view.pair(72, RADIUS, face.blush(72, 38, 26)),
                not view.isBack and view.pair(43, RADIUS, d.stroke("M62-22l12-8M65-13l12-3", c.ink, 3.5)),
            },
            ear = {
                x = 108, outer = view.solid(d.circle(108, -100, 76), MOUSE, {bevel = 6}),
                inner = d.fill(d.circle(106, -96, 55), d.radial({"#d9747c", c.pink, "#fbc4ba"}, 0.3, 0.75, 0.85)),
            },
            eyes = {x = 43, y = -6, rx = 23, ry = 28, iris = "#2f9a8a", lid = MOUSE, wide = true},
            brow = {y = -50, d.stroke("M-15 2Q0-8 16 1", "#6b452a", 6)},
            snout = {y = 40, length = 58, girth = 42, color = MUZZLE, mouth = 46, mouthSize = 0.82, teeth = true, nose = {
                d.solid("M0 24Q20 24 17 35Q10 49 0 49T-17 35Q-20 24 0 24Z", "#f0687c", {line = 2.5, bevel = 2}), d.gleam(-5, 31, 6, 3, -10),
            }},
        }),
        not view.isBack and view.pair(52, RADIUS, whiskers),
    }
end

local function clothes(view)
    local zigzag = times(60, function(i) return i % 2 == 1 and i * 10 - 290 or (i % 4 == 0 and -104 or -86) end)
    return {
        d.stroke(d.line(zigzag), COLLAR, 6), d.stroke("M-150-120H150M-150-70H150", c.cream, 4, 0.7),
        d.stroke("M-150 26Q0 50 150 26", c.dark(JUMPER, 0.25), 24),
        d.group {scale = {view.isBack and -1 or 1, 1}, d.rod("M-74-190L112 30", c.walnut, 22, 3)},
        view.front(0, 50, d.group {x = 8, y = -94, rotate = 50, d.rod(d.box(0, 0, 28, 28, 5), c.brass, 5, 2)}),
    }
end

local function trimmings(view, radius)
    local satchel = {
        view.solid(d.box(84, 24, 92, 78, 16), c.wood, {inside = d.solid("M30-20H140V22Q84 46 30 22Z", c.walnut, {line = 3})}), d.rivet(84, 30, 9),
    }
    return {
        view.at(0, radius * 0.3, 0.8, d.mirrored(d.solid("M0-184L62-204Q84-176 62-152Q22-138 0-184Z", COLLAR, {line = 3.5}))),
        view.isFigure and view.at(84, view.isBack and 0 or -50, 0.8, satchel),
    }
end

--- For the Festival: a plum jumper, and a rosette in the colours of the bunting.
local function festival(character)
    local FESTIVE = c.plum
    local function rosette(view, radius)
        local bloom = d.group {x = 40, y = -120, d.solid(d.star(0, 0, 10, 40, 26), c.red, {line = 3}), d.ball(0, 0, 15, c.gold, 2)}
        return {character.body.trimmings(view, radius), view.front(40, radius, bloom)}
    end
    return merge(character, {
        body = merge(character.body, {color = FESTIVE, trimmings = rosette}),
        arms = merge(character.arms, {sleeve = FESTIVE}),
    })
end

return {
    head = head, headHeight = 290, stature = 2.3, variants = {Festival = festival},
    body = {width = 264, height = 200, color = JUMPER, clothes = clothes, trimmings = trimmings},
    arms = {sleeve = JUMPER, cuff = COLLAR, paw = MOUSE},
    legs = {length = 104, color = "#2f6f86", foot = "#a5402c"},
    tail = function(view) return d.rod("M0 0C-130 20-166-74-126-112S-130-184-162-168", c.pink, 12, view.line * 0.7) end,
    showsTail = true, habits = {"Bounce", "LookAround", "Wave"},
}
