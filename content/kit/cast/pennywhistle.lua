-- Pennywhistle of the tea stall: a wide goose in a bonnet and a blue shawl.
local c = require "kit.palette"
local d = require "kit.draw"
local face = require "kit.cast.face"

local DOWN, BILL, STRAW, RIBBON, SHAWL, DRESS = "#faf6ee", "#f79a2c", "#ecc878", "#e8607c", "#3f7be0", "#d98aa0"
local RADIUS = 92

--- How far the bill opens, and how far its corners rise, for each kind of mouth.
local BILLS = {smile = {0, 10}, frown = {0, -10}, wry = {0, 0}, laugh = {26, 12}, round = {34, 0}, gape = {50, 0}}

local function bill(view, mood)
    local gap, lift = table.unpack(BILLS[mood.mouth])
    local root, tip = 62 * view.sin, 178 * view.sin
    local half = 54 * math.max(math.abs(view.cos), 0.55)
    local left, right, corner = root - half, math.max(root + half, tip), 44 - lift
    local function jaw(drop)
        return d.blob {left, corner, root, 36, right - 4, corner + 6 + drop * view.sin, (root + tip) / 2 + 14 * view.sin, 74 + drop, left + 18, 62 + drop * 0.6}
    end
    local edge = {line = view.line * 0.7, bevel = 4}
    return {
        d.solid(jaw(gap + 8), c.dark(BILL, 0.12), edge),
        gap > 0 and d.solid(jaw(gap - 6), "#7c2438", {line = 0, bevel = 0, inside = d.fill(d.ellipse((root + tip) / 2, 68 + gap, 24, 14), "#f0808c")}),
        d.solid(d.blob {left - 4, corner, root - half * 0.4, 22, root + 10 * view.sin, 8, (root + right) / 2, 24, right + 4, corner + 10 * view.sin, (root + tip) / 2, 66}, BILL, edge),
        view.front(0, 100, d.mirrored(d.fill(d.ellipse(13, 32, 4, 6), c.dark(BILL, 0.6)))),
    }
end

local function head(view, mood)
    local frill = d.blob(d.around(0, -26, 32, {152, 138}))
    local brim = view.at(0, -14, 0.72, {
        d.solid(frill, c.cream, {line = view.line * 0.8, bevel = 3}),
        view.solid(d.circle(0, -26, 128), STRAW, {inside = {
            d.stroke(d.circle(0, -26, 112) .. d.circle(0, -26, 98), c.sepia, 3, 0.35), not view.isBack and d.fill(d.circle(0, -18, 108), c.sepia, 0.35),
        }}),
    })
    local crown = view.at(0, -84, 0.9, view.solid(d.circle(0, -34, 90), STRAW, {inside = d.stroke(d.circle(0, -34, 84), RIBBON, 26)}))
    local daisy = view.at(-96, 0, 0.9, d.at(-96, -124, {d.rosette(7, d.solid(d.ellipse(0, -19, 10, 16), RIBBON, {line = 2.5, bevel = 2})), d.ball(0, 0, 11, c.gold, 2.5)}))
    local bow = {d.mirrored {d.solid("M2 108L30 164L44 146Z", RIBBON, {line = 3}), d.solid("M4 108L52 88Q66 110 52 132Z", RIBBON, {line = 3})}, d.ball(0, 108, 12, RIBBON, 3)}
    local neck = view.solid("M-46 40C-40 110-50 150-70 190Q-58 204-44 196Q-34 222-16 206Q0 234 16 206Q34 222 44 196Q58 204 70 190C50 150 40 110 46 40Z", DOWN, {outline = c.ink})
    if view.isBack then
        return {neck, view.turn < 170 and bill(view, mood), brim, crown, daisy}
    end
    return {
        crown, brim, neck, daisy,
        face.head(view, mood, {
            skull = "M0-104C56-104 84-60 92 0C100 60 56 96 0 96S-100 60-92 0C-84-60-56-104 0-104Z", color = DOWN, outline = c.ink, radius = RADIUS,
            markings = view.pair(66, RADIUS, {face.blush(66, 26, 26), d.stroke("M58-38l12-9M61-29l13-4", c.ink, 3.5)}),
            eyes = {x = 38, y = -22, rx = 21, ry = 26, iris = c.blue, lid = "#b9a8e0"},
            brow = {y = -62, d.stroke("M-14 2Q0-8 16 1", c.grey, 6)},
        }),
        view.at(0, 40, 0.7, d.at(0, 12, bow)), bill(view, mood),
    }
end

local function clothes(view, radius)
    local dots = times(27, function(i) return d.fill(d.circle(i % 9 * 56 - 224 + math.floor(i / 9) % 2 * 28, math.floor(i / 9) * 44 - 70, 7), c.cream, 0.8) end)
    local hem = view.isBack and "M-260-150Q-120-120 0-20Q120-120 260-150" or "M-260-70Q-90-60 0-140Q90-60 260-70"
    return {
        dots, view.front(0, radius, d.solid("M-70-120H70L110 90H-110Z", c.cream, {line = 3})),
        d.at(radius * view.sin * (view.isBack and -0.5 or 0.8), 0, {
            d.at(0, 10, (d.stroke(hem, c.cream, 22):gsub("<path", '<path stroke-dasharray="0.1 24"'))),
            d.solid(hem .. "H420V-300H-420V-110Z", SHAWL, {inside = d.at(0, -24, d.stroke(hem, c.light(SHAWL, 0.6), 6))}),
        }),
        view.front(0, radius * 0.8, {d.brassPlate(d.ellipse(0, -142, 22, 26)), d.ball(0, -142, 13, RIBBON, 2)}),
    }
end

return {
    head = head, headHeight = 410, stature = 2.9,
    body = {width = 470, height = 250, color = DRESS, clothes = clothes},
    arms = {sleeve = SHAWL, cuff = c.cream, paw = DOWN},
    legs = {length = 90, color = BILL, foot = BILL, thickness = 26},
    tail = function(view) return view.solid("M10-40Q-70-40-130-110Q-134-76-120-58L-156-62Q-146-30-122-18L-146-6Q-80 50 10 30Z", DOWN, {outline = c.ink}) end,
    habits = {"LookAround", "Wave", "Hum"},
}
