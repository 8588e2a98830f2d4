-- Mistress Tock: an elderly hedgehog in a leather apron, her spectacles pushed up and screwdrivers among her spines.
local c = require "kit.palette"
local d = require "kit.draw"
local face = require "kit.cast.face"

local FUR, SPINES, BLOUSE, LEATHER = "#f0d6ae", "#7d6258", "#5f8fa8", "#a8662e"
local RADIUS = 112

local function screwdriver(angle, color)
    return d.group {rotate = angle, d.rod("M0-120V-190", c.silver, 7, 3), d.solid(d.box(0, -214, 26, 58, 11), color, {inside = d.stroke("M-14-196H14", c.brass, 8)})}
end

local function spines(view, radius)
    local tips = d.radial {c.dark(SPINES, 0.35), {0.6, SPINES}, {0.82, "#b9a59a"}, c.cream}
    return {
        view.solid(d.star(0, 0, 17, radius, radius * 0.76, 5), SPINES, {paint = tips, bevel = 0}),
        map({{13, 0.78}, {9, 0.5}}, function(ring)
            return d.solid(d.star(0, 0, ring[1], radius * ring[2], radius * ring[2] * 0.68, 4), SPINES, {line = 2, bevel = 3})
        end),
    }
end

local function head(view, mood)
    local crown = d.at(-44 * view.sin, -24, {screwdriver(-38, c.red), screwdriver(24, c.teal), screwdriver(48, c.gold), spines(view, 182)})
    local lens = {d.fill(d.circle(42, -92, 30), d.radial({c.white, "#a8e4f0", "#4f8fd0"}, 0.35, 0.3, 0.8)), d.rod(d.circle(42, -92, 31), c.brass, 9, 3)}
    return {
        not view.isBack and crown,
        face.head(view, mood, {
            skull = "M0-74C30-116 100-96 112-10C122 60 60 108 0 108S-122 60-112-10C-100-96-30-116 0-74Z", color = FUR, radius = RADIUS,
            markings = {
                view.front(0, RADIUS, face.patch(0, 66, 60, 44, c.cream)),
                view.pair(74, RADIUS, {face.blush(74, 44, 28), d.stroke("M74 2l14-3M73 10l13 4", c.dark(FUR, 0.4), 3)}),
            },
            ear = {x = 110, outer = view.solid(d.circle(112, -44, 27), FUR, {bevel = 3}), inner = d.fill(d.circle(114, -44, 15), c.pink)},
            eyes = {x = 45, y = 0, rx = 22, ry = 25, iris = "#6f8f4a", lid = c.dark(FUR, 0.12)},
            brow = {y = -40, d.solid("M-20 4Q0-14 24 4Q2-2-20 4Z", c.white, {line = 2.5, bevel = 0, outline = c.dark(SPINES)})},
            snout = {y = 44, length = 66, girth = 42, color = c.cream, mouth = 56, mouthSize = 0.78, nose = d.ball(0, 42, 17, "#3a2c44", 2.5)},
        }),
        view.isBack and crown or {view.front(0, RADIUS, d.rod("M-12-94Q0-104 12-94", c.brass, 6, 3)), view.pair(42, RADIUS, lens)},
    }
end

local function clothes(view, radius)
    local pocket = {
        d.rod("M-22-60L-30-112", c.silver, 7, 3), d.brassPlate(d.star(22, -78, 8, 28, 20, 2) .. d.circle(22, -78, 8), {line = 2.5}),
        d.solid("M-54-72H54V-14Q0 10-54-14Z", c.dark(LEATHER, 0.15), {line = 3}), d.stroke("M-44-60H44", c.tan, 3, 0.8),
    }
    return {
        d.stroke(table.concat(times(11, function(i) return ("M%d-240V80"):format(i * 32 - 192) end)), c.cream, 4, 0.3),
        view.front(0, radius, {
            d.mirrored(d.rod("M62-150L74-230", LEATHER, 16, 3)),
            d.solid("M-78-160H78Q84-80 128-50V90H-128V-50Q-84-80-78-160Z", LEATHER), d.mirrored(d.rivet(60, -142, 8)), pocket,
        }),
    }
end

return {
    head = head, headHeight = 300, stature = 2.5,
    body = {
        width = 350, height = 220, color = BLOUSE, clothes = clothes,
        load = function(view) return d.at(-70 * view.sin, -84, spines(view, view.isBack and 150 or 164)) end,
    },
    arms = {sleeve = BLOUSE, cuff = c.cream, paw = FUR},
    legs = {length = 76, color = "#5c4a6a", foot = c.walnut},
    habits = {"PatPockets", "Ponder"},
}
