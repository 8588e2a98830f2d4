-- Barnaby Fitch the auctioneer: a fox in a top hat and mustard waistcoat, with a cane and rings under his eyes.
local c = require "kit.palette"
local d = require "kit.draw"
local face = require "kit.cast.face"

local FUR, BIB, SOOT, COAT, MUSTARD, WINE = "#e2602a", "#fff3e0", "#3a2a3c", "#2f4a52", "#e0ac28", "#b02848"
local RADIUS = 118

local SKULL = "M0-110C66-110 106-76 116-20L168 26L138 34L154 62L104 70C76 104 36 132 0 132S-76 104-104 70L-154 62L-138 34L-168 26L-116-20C-106-76-66-110 0-110Z"
local TURNED_SKULL = "M0-110C70-110 112-76 120-14C126 60 70 122 0 122C-40 122-76 104-104 70L-154 62L-138 34L-168 26L-116-20C-106-76-66-110 0-110Z"

local function topHat(view)
    return d.group {
        x = 8, y = -96, rotate = 8,
        view.solid("M-58 0L-72-140Q0-162 72-140L58 0Z", "#3d3658", {inside = d.solid("M-70-46Q0-32 70-46V0H-70Z", WINE, {line = 2.5})}),
        d.gleam(-38, -98, 34, 7, 84, 0.4),
        view.solid("M-104-16Q-60 0 0-6Q60 0 104-16C110 4 70 20 0 20S-110 4-104-16Z", "#3d3658", {bevel = 4}),
    }
end

local function head(view, mood)
    local cheeks = d.fill("M-190 20Q-110 6-64 30Q-30 48 0 60Q30 48 64 30Q110 6 190 20V150H-190Z", d.linear {BIB, "#ecd8cc"})
    return {
        face.head(view, mood, {
            skull = view.sin > 0.4 and TURNED_SKULL or SKULL, color = FUR, radius = RADIUS,
            markings = not view.isBack and {d.at(50 * view.sin, 0, cheeks), d.at(-120 * view.sin, 8, view.sin > 0.1 and cheeks), view.pair(52, RADIUS, d.fill(d.ellipse(53, -2, 29, 26), c.plum, 0.45))},
            ear = {
                x = 96, outer = view.solid("M44-92Q80-170 142-206Q158-110 112-34Z", FUR, {inside = d.fill("M80-170L170-130V-220H80Z", SOOT)}),
                inner = d.fill("M76-88Q96-134 128-158Q134-104 110-62Z", d.linear {"#8c4048", BIB}),
            },
            eyes = {x = 52, y = -14, rx = 25, ry = 25, iris = "#8fae2e", lid = c.dark(FUR, 0.2), droop = 0.4},
            brow = {y = -56, d.solid("M-24 6Q0-18 30 0Q2-6-24 6Z", SOOT, {line = 2, bevel = 0})},
            snout = {y = 54, length = 100, girth = 46, color = BIB, mouth = 72, mouthSize = 1, nose = {
                d.solid("M0 40Q28 40 25 54Q14 74 0 74T-25 54Q-28 40 0 40Z", SOOT, {line = 2.5, bevel = 2}), d.gleam(-8, 49, 9, 4, -8, 0.7),
            }},
        }),
        topHat(view),
    }
end

local function clothes(view, radius)
    return {
        view.front(0, radius, {
            d.solid("M-84-310H84L92 30L40 66L0 36L-40 66L-92 30Z", MUSTARD, {inside = d.stroke("M-60-300V80M-30-300V80M30-300V80M60-300V80", c.sepia, 3, 0.3)}),
            d.solid("M-56-310H56L0-150Z", BIB, {line = 3}), d.stroke("M0-150V36", c.sepia, 3),
            times(4, function(i) return d.ball(0, -166 + 42 * i, 7, SOOT, 2) end), d.rod("M2-80Q36-36 72-84", c.gold, 4, 2),
            d.solid("M-22-262H22L14-240Q38-206 0-170Q-38-206-14-240Z", WINE, {line = 3}), d.ball(0, -214, 7, c.cream, 2),
            d.mirrored(d.solid("M66-310L132-250L106-228L128-200L84-70Q66-190 66-310Z", c.light(COAT, 0.2), {line = 3.5})),
        }),
        view.back(radius, {d.stroke("M0-280V90", c.outline(COAT), 7, 0.7), d.mirrored(d.rivet(36, -70, 11))}),
    }
end

return {
    head = head, headHeight = 396, stature = 3.25,
    body = {width = 380, height = 300, color = COAT, clothes = clothes},
    arms = {
        sleeve = COAT, cuff = BIB, paw = SOOT,
        holds = function(view) return {d.rod("M0-30V200", SOOT, 13, view.line * 0.7), d.rod("M0 186V204", c.brass, 13), d.ball(0, -46, 21, c.gold)} end,
    },
    legs = {length = 180, color = "#7a7088", foot = SOOT},
    tail = function(view)
        local tip = d.fill("M-260-110L-196-112L-190-84L-160-118L-136-100L-120-150V-260H-260Z", BIB)
        return view.solid("M6-14C-70-10-100-60-122-120Q-140-180-206-214C-250-110-226 50-90 48Q-30 46 6 16Z", FUR, {inside = tip})
    end,
    habits = {"Stretch", "Hum"},
}
