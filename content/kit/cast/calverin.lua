-- Calverin: a badger in a plum coat, teal bowler and monocle, with a teaspoon in his breast pocket.
local c = require "kit.palette"
local d = require "kit.draw"
local face = require "kit.cast.face"
local m = require "kit.motion"

local INK, FUR, STRIPE, COAT, LAPEL = c.ink, "#f6efe2", "#3b3350", "#7a2f70", "#a04a90"
local RADIUS = 136

local SKULL = "M0-136C70-136 122-104 134-44L162-10L143-3L170 34L141 39L154 72L114 77C92 122 52 148 0 148"
    .. "S-92 122-114 77L-154 72L-141 39L-170 34L-143-3L-162-10L-134-44C-122-104-70-136 0-136Z"
local TURNED_SKULL = "M0-136C70-136 126-104 136-40C146 40 100 146 0 146C-52 146-92 122-114 77L-154 72L-141 39L-170 34L-143-3L-162-10L-134-44C-122-104-70-136 0-136Z"

local function bowler(view)
    local band = d.brassPlate("M-110-40Q0-22 110-40V0H-110Z", {line = 2.5})
    return d.group {
        x = -6, y = -104, rotate = -7,
        view.solid("M-98-4C-106-96-62-142 0-142S106-96 98-4Z", c.teal, {bevel = 9, inside = band}),
        d.gleam(-48, -100, 30, 11, -42, 0.55),
        view.solid("M-150-22C-120-2-60-10 0-10S120-2 150-22C162-6 130 24 0 24S-162-6-150-22Z", c.dark(c.teal, 0.15), {bevel = 5}),
    }
end

local CHAIN = "M98 18C138 70 150 150 112 214"
local MONOCLE = {
    d.stroke(CHAIN, "#4a2f10", 7), d.stroke(CHAIN, c.gold, 3.5),
    d.fill(d.circle(62, -6, 42), d.linear({c.alpha("#d8f4ff", 0.42), c.alpha("#d8f4ff", 0.04)}, 50)),
    d.rod(d.circle(62, -6, 43), c.gold, 8, 2.5),
    d.stroke(d.arc(62, -6, 33, 200, 250), c.white, 4, 0.8),
}

local function head(view, mood)
    local stripe = d.fill("M30-140C25-80 20-30 20 8C20 34 24 50 32 62C66 58 104 32 113-14C120-56 114-100 100-134Z",
        d.linear {c.dark(STRIPE, 0.4), STRIPE, c.light(STRIPE, 0.12)})
    local nape = {
        d.fill(d.rect(-260, 0, 520, 160), d.linear {c.alpha(c.grey, 0), c.grey}),
        d.mirrored(d.fill("M26-140H104C116-60 100 20 78 84L66 56L54 96L42 52C30 0 26-60 26-140Z", d.linear {STRIPE, c.light(STRIPE, 0.3)})),
    }
    local isTurned = view.sin > 0.4
    return {
        face.head(view, mood, {
            skull = isTurned and TURNED_SKULL or SKULL, radius = RADIUS,
            color = FUR, outline = INK, paint = d.linear({c.white, FUR, "#dcd0d2"}, 70),
            markings = {
                view.pair(62, RADIUS, {stripe, d.stroke("M112 48l16 8M100 66l12 8", "#c9bfc6", 4)}), view.back(RADIUS * 0.6, nape),
                d.fill(d.ellipse(0, -92, 150, 34), c.midnight, 0.25), view.front(0, RADIUS, face.patch(0, 96, 66, 46, "#fdfaf4")),
            },
            ear = {x = 122, outer = view.solid(d.circle(122, -92, 39), FUR, {outline = INK, bevel = 4}), inner = d.fill(d.circle(120, -88, 23), d.lit(STRIPE))},
            eyes = {x = 62, y = -6, rx = 27, ry = 29, iris = "#b9772c", lid = "#6a6086", lash = "#d9d4ea"},
            brow = {y = -58, d.solid("M-32 6Q-8-16 24-8L38 4L24 3L28 10Q-2-2-32 6Z", "#e6e0ee", {line = 2, bevel = 0, outline = INK})},
            snout = {y = 62, length = 70, girth = 56, color = FUR, mouth = 84, mouthSize = 1, nose = {
                d.solid("M0 42C22 42 36 48 35 60C33 74 14 87 0 87S-33 74-35 60C-36 48-22 42 0 42Z", "#2e2640", {line = 2.5, outline = INK}),
                d.gleam(-10, 53, 13, 5, -8, 0.7),
            }},
        }),
        bowler(view),
        not view.isBack and view.front(isTurned and -62 or 62, RADIUS, d.group {scale = {isTurned and -1 or 1, 1}, MONOCLE}),
    }
end

local function clothes(view, radius)
    local waistcoat = {
        d.fill("M-74-330H74L60-150H-60Z", d.paper),
        d.solid("M-84-290L0-160L84-290V90H-84Z", "#d9a13a", {line = 3}),
        d.stroke("M0-160V90", "#6e4512", 3),
        times(4, function(i) return d.ball(10, -170 + 42 * i, 7, c.walnut, 2) end),
    }
    return {
        view.front(0, radius, {
            d.clip("M-92-330H92C80-200 56-90 44 0L70 90H-70L-44 0C-56-90-80-200-92-330Z", waistcoat),
            d.mirrored {
                d.stroke("M70 90L44 0L56-90", c.outline(COAT), 7),
                d.solid("M86-330L152-262L116-236L148-206L50-50C56-140 66-240 86-330Z", LAPEL, {line = 3.5}),
            },
            d.group {x = -138, y = -112, rotate = -10, d.rod("M0 0V-34", c.silver, 5, 2), d.solid(d.ellipse(0, -44, 9, 14), c.silver, {line = 2, bevel = 2})},
            d.solid("M-170-112L-104-118V-100L-170-94Z", LAPEL, {line = 2.5, bevel = 2}),
            d.at(0, -262, {
                d.mirrored(d.solid("M6 0L58-28Q70 0 58 28Z", c.teal, {line = 3.5, inside = d.stroke("M14-2L40-10M14 3L40 10", c.dark(c.teal, 0.5), 3)})),
                d.solid(d.box(0, 0, 26, 30, 9), c.teal, {line = 3.5}),
            }),
        }),
        view.back(radius, {
            d.stroke("M0-300V90", c.outline(COAT), 7, 0.7), d.solid(d.box(0, -60, 190, 40, 12), LAPEL), d.mirrored(d.rivet(66, -60, 12)),
        }),
    }
end

-- What he holds up in some of his gestures (kit.cast.figure). Each is drawn with its grip at the origin.

local function notebook(picture)
    local cover = {
        d.solid(d.box(0, -56, 196, 128, 12), "#5b2b4e", {line = 4}),
        d.fill(d.box(-46, -58, 86, 112, 5), d.paper), d.stroke("M-84-88H-10M-84-68H-10M-84-48H-10M-84-28H-10", c.sepia, 2.5, 0.35),
        d.fill(d.box(46, -58, 86, 112, 5), d.paper), d.stroke("M10-88H84M10-68H84M10-48H84M10-28H84", c.sepia, 2.5, 0.35),
        d.stroke("M-80-90Q-66-100-52-88T-24-90M-80-70Q-70-78-58-68T-34-70", c.indigo, 3, 0.7),
        d.stroke("M0-112V0", c.outline(c.parchment), 4), d.solid("M34-124H50V-84L42-92L34-84Z", c.teal, {line = 2, bevel = 0}),
    }
    local leaf = {d.fill(d.box(46, -58, 86, 112, 5), d.paper), d.stroke("M10-88H84M10-68H84M10-48H84M10-28H84", c.sepia, 2.5, 0.35)}
    return {"cover", sprite = picture("Cover", d.at(0, 34, cover)), {"leaf", sprite = picture("Leaf", d.at(0, 34, leaf)), z = 1}}
end

local function pencil(picture)
    local body = d.group {
        rotate = 40, y = -18,
        d.solid(d.box(0, 0, 20, 128, 3), c.gold, {line = 3}), d.stroke("M0-62V62", c.dark(c.gold, 0.3), 3, 0.6),
        d.solid("M-10 64L10 64L0 96Z", c.tan, {line = 3, bevel = 0}), d.fill("M-3.5 85L3.5 85L0 96Z", c.ink),
        d.solid(d.box(0, -70, 22, 16, 2), c.silver, {line = 3, bevel = 0}), d.solid(d.box(0, -86, 20, 18, 7), c.pink, {line = 3}),
    }
    return {"pencil", sprite = picture("Pencil", body)}
end

local function flag(picture, at)
    local pole = {d.rod("M0 90V-190", c.walnut, 10, 3), d.ball(0, -196, 11, c.brass, 2.5)}
    local function cloth(shape) return d.solid(shape, c.teal, {line = 3.5, inside = d.stroke(shape, c.gold, 9, 0.9)}) end
    return {
        "pole", sprite = picture("Pole", pole),
        at(0, 150, {"cloth", sprite = picture("Cloth", d.at(2, 0, cloth("M0-28C30-36 52-22 74-28V40C52 46 30 32 0 40Z"))),
            at(72, 0, {"tip", sprite = picture("Tip", cloth("M0-28C24-34 46-18 76 6C46 30 24 44 0 40Z"))})}),
    }
end

--- A paper tube with a string at its foot, which he holds up by the middle.
local function petard(picture)
    local tube = d.group {
        rotate = -20,
        d.solid("M-16 40L-26-70H26L16 40Z", c.red, {line = 3.5, inside = d.stroke("M-22-30L22-26M-19 0L19 4", c.gold, 7, 0.9)}),
        d.solid(d.ellipse(0, -70, 26, 8), c.dark(c.red, 0.35), {line = 3, bevel = 0}),
        d.stroke("M0 40C6 56-8 66 4 80", c.parchment, 4),
    }
    return {"tube", sprite = picture("Tube", tube)}
end

-- Where each bit of the burst flies, in degrees from straight up, how far, and which bit it is.
local CONFETTI = {{-38, 330, 1}, {-22, 420, 2}, {-8, 370, 3}, {6, 440, 1}, {20, 360, 2}, {34, 410, 3}, {-30, 250, 4}, {0, 280, 4}, {28, 260, 4}}

--- What the petard throws out: bits of paper and streamers that fly up and out, and fade as they fall.
local function confetti(picture, at)
    local bits = {
        picture("Bit1", d.solid(d.box(0, 0, 18, 28, 3), c.gold, {line = 2.5, bevel = 0})),
        picture("Bit2", d.solid(d.box(0, 0, 18, 28, 3), c.aqua, {line = 2.5, bevel = 0})),
        picture("Bit3", d.solid(d.box(0, 0, 18, 28, 3), c.pink, {line = 2.5, bevel = 0})),
        picture("Bit4", d.stroke("M0 0C12-14-12-28 0-42S-12-70 0-84", c.violet, 7)),
    }
    local burst = {"burst", at(0, 60, {"flash", sprite = picture("Flash", d.fill(d.ellipse(0, 0, 40, 40), c.alpha(c.white, 0.8))), z = 1})}
    for index, bit in ipairs(CONFETTI) do
        burst[#burst + 1] = at(0, 60, {"bit" .. index, sprite = bits[bit[3]], z = 2})
    end
    return burst
end

--- The bits of the burst fly out along arcs from the petard's mouth.
local function confettiMotion(time)
    local motion = {flash = m.burst {time = 0.3, from = 0.4, to = 2.2}}
    for index, bit in ipairs(CONFETTI) do
        local angle, reach = math.rad(bit[1]), bit[2] * 0.42
        local x, top = math.sin(angle) * reach, math.cos(angle) * reach
        motion["bit" .. index] = {
            x = {{0, 0}, {time * 0.35, x * 0.8, "OutCubic"}, {time, x * 1.15, "Linear"}},
            y = {{0, 25}, {time * 0.35, 25 + top, "OutCubic"}, {time, 25 + top * 0.55, "InQuad"}},
            rotation = {{0, bit[1]}, {time, bit[1] + (index % 2 == 0 and 400 or -400)}},
            scale = {{0, 0.3}, {0.12, 1, "OutBack"}},
            alpha = {{0, 1}, {time * 0.6, 1}, {time, 0, "InQuad"}},
        }
    end
    return motion
end

local function turningLeaf(time) return {scaleX = {{0, 1}, {time - 0.7, 1}, {time - 0.35, -1, "InOutSine"}, {time, -1}}} end

local function scribble(time, strokes, amount)
    local keys = {{0, 0}}
    for stroke = 1, strokes do keys[stroke + 1] = {time * stroke / (strokes + 1), stroke % 2 == 0 and amount or -amount, "InOutSine"} end
    keys[#keys + 1] = {time, 0, "InOutSine"}
    return keys
end

local PROPS = {
    Notebook = {paw = "off", animation = "NotebookAnimation", rig = notebook,
        motion = {cover = {rotation = scribble(2.45, 3, 3)}, leaf = turningLeaf(2.45)}},
    Pencil = {paw = "lead", animation = "WriteInNotebook", rig = pencil,
        motion = {pencil = {rotation = scribble(2.15, 9, 7), x = scribble(2.15, 5, 4)}}},
    Petard = {paw = "lead", rig = petard},
    PartyPopper = {paw = "lead", animation = "PartyPopper", rig = confetti, motion = confettiMotion(1.3)},
    Flag = {paw = "lead", animation = "WaveFlag", rig = flag,
        motion = {cloth = m.repeated(4, m.sway {time = 0.49, degrees = 8}), tip = m.repeated(4, m.sway {time = 0.49, degrees = 18})}},
}

return {
    head = head, headHeight = 440, stature = 3.1,
    body = {width = 512, height = 330, color = COAT, clothes = clothes},
    arms = {sleeve = COAT, cuff = LAPEL, paw = "#4d4468"},
    legs = {length = 130, color = "#45406e", foot = "#5a3420"},
    tail = function(view) return view.solid("M10-14C-24-36-70-26-96 12L-70 12L-78 38C-40 44-10 32 10 18Z", c.grey) end,
    habits = {"Ponder", "LookAround", "PatPockets", "WriteInNotebook", "Wave", "Clean", "WarmUp", "GetBored", "Yawns", "Waiting"},
    approvals = {"WaveFlag", "PartyPopper"}, props = PROPS,
}
