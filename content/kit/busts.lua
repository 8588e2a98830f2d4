-- Calverin and the assistant from the waist up, for title art, windows and comics.
--
--   busts.calverin {mood = "Happy", look = {1, 0}, tilt = -4}    about 600 wide and 720 high
--   busts.assistant {mood = "Surprised"}                         about 400 wide and 520 high
--
-- Both stand on the origin. Moods: Default, Happy, Surprised, Worried, Thinking, Angry, Blink. `look` turns the eyes
-- (-1 to 1, y down). For a rig, take the `Body` and the `Head` apart: a head is drawn round its middle, which lies
-- `busts.headHeight[name]` above the body's origin. `magnifier` and `lantern` are a raised arm, drawn from its elbow.
local c = require "kit.palette"
local d = require "kit.draw"

local busts = {headHeight = {calverin = 440, assistant = 290}}

local INK, FUR, STRIPE, COAT, LAPEL = c.ink, "#f6efe2", "#3b3350", "#7a2f70", "#a04a90"
local MOUSE, MUZZLE, JUMPER, COLLAR = "#cf9f74", "#fbe9d0", "#e8702c", "#ffd04d"

--- `lid` is the share of the eye that is covered; `brow` its lift and slant.
local MOODS = strict({
    Default = {lid = 0.2, brow = {0, 0}, mouth = "smile"},
    Happy = {lid = 0, brow = {8, -4}, mouth = "laugh"},
    Surprised = {lid = 0, brow = {16, -8}, mouth = "round"},
    Worried = {lid = 0.1, brow = {4, -20}, mouth = "frown"},
    Thinking = {lid = 0.35, brow = {2, 8}, mouth = "wry", look = {0.8, -0.8}},
    Angry = {lid = 0.35, brow = {-6, 22}, mouth = "frown"},
    Blink = {lid = 1, brow = {0, 0}, mouth = "smile"},
}, "mood")

local function expression(options) return merge(merge({look = {0, 0}}, MOODS[options and options.mood or "Default"]), options) end

local function eye(x, y, rx, ry, face, iris, lidColor)
    local ball = d.ellipse(x, y, rx, ry)
    local px, py = x + face.look[1] * rx * 0.3, y + 2 + face.look[2] * ry * 0.25
    local edge = y - ry + 2 * ry * math.min(face.lid, 0.68)
    return {
        d.stroke(ball, INK, 7), d.fill(ball, d.linear {"#d9d4ea", {0.4, c.white}, c.white}),
        d.clip(ball, {
            d.fill(d.circle(px, py, rx * 0.72), d.linear {c.dark(iris, 0.6), c.light(iris, 0.25)}),
            d.fill(d.circle(px, py, rx * 0.44), "#150e20"),
            d.fill(d.circle(px - rx * 0.26, py - rx * 0.28, rx * 0.22), c.white),
            d.fill(d.circle(px + rx * 0.3, py + rx * 0.32, rx * 0.1), c.white, 0.8),
            face.lid > 0 and {
                d.fill(d.rect(x - rx, y - ry, 2 * rx, 2 * ry * face.lid), lidColor),
                d.stroke(d.curve {x - rx, edge - 2, x, edge + (face.lid == 1 and 7 or 0), x + rx, edge - 2}, INK, 5),
            },
        }),
    }
end

--- It hangs from the tip of the nose, at the origin.
local function mouth(kind, teeth)
    local function open(shape)
        return d.solid(shape, "#7c2438", {bevel = 0, line = 2.5, outline = INK, inside = {
            d.fill(d.ellipse(0, 46, 20, 13), "#f0808c"), teeth and d.fill(d.box(0, 18, 20, 22, 4), c.white),
        }})
    end
    local lines = {smile = "M-38 10Q-20 32 0 15Q20 32 38 10", frown = "M-26 30Q0 8 26 30", wry = "M-24 24Q4 22 30 12"}
    return {
        kind == "laugh" and open "M-36 11Q-18 24 0 15Q18 24 36 11Q30 50 0 50T-36 11Z",
        kind == "round" and open(d.ellipse(0, 32, 15, 18)),
        kind == "smile" and teeth and d.solid("M-9 20L0 15L9 20V33H-9Z", c.white, {line = 2, bevel = 0, outline = INK}),
        lines[kind] and d.stroke(lines[kind], INK, 5),
        d.stroke("M0 0V15", INK, 5),
    }
end

local function brows(face, x, y, drawing) return d.mirrored(d.group {x = x, y = y - face.brow[1], rotate = -face.brow[2], drawing}) end

-- Calverin ---------------------------------------------------------------------------------------------------------

local function bowler()
    local band = d.brassPlate("M-110-40Q0-22 110-40V0H-110Z", {line = 2.5})
    return d.group {
        x = -6, y = -104, rotate = -7,
        d.solid("M-98-4C-106-96-62-142 0-142S106-96 98-4Z", c.teal, {line = 5, bevel = 9, inside = band}),
        d.gleam(-48, -100, 30, 11, -42, 0.55),
        d.solid("M-150-22C-120-2-60-10 0-10S120-2 150-22C162-6 130 24 0 24S-162-6-150-22Z", c.dark(c.teal, 0.15), {line = 5, bevel = 5}),
    }
end

local function monocle()
    return {
        d.stroke("M98 18C138 70 150 150 112 214", "#4a2f10", 7), d.stroke("M98 18C138 70 150 150 112 214", c.gold, 3.5),
        d.fill(d.circle(62, -6, 42), d.linear({c.alpha("#d8f4ff", 0.42), c.alpha("#d8f4ff", 0.04)}, 50)),
        d.rod(d.circle(62, -6, 43), c.gold, 8, 2.5),
        d.stroke(d.arc(62, -6, 33, 200, 250), c.white, 4, 0.8),
    }
end

function busts.calverinHead(options)
    local face = expression(options)
    local skull = "M0-136C70-136 122-104 134-44L162-10L143-3L170 34L141 39L154 72L114 77C92 122 52 148 0 148"
        .. "S-92 122-114 77L-154 72L-141 39L-170 34L-143-3L-162-10L-134-44C-122-104-70-136 0-136Z"
    local stripe = "M30-140C25-80 20-30 20 8C20 34 24 50 32 62C66 58 104 32 113-14C120-56 114-100 100-134Z"
    local markings = {
        d.mirrored {d.fill(stripe, d.linear {c.dark(STRIPE, 0.4), STRIPE, c.light(STRIPE, 0.12)}), d.stroke("M112 48l16 8M100 66l12 8", "#c9bfc6", 4)},
        d.fill(d.ellipse(0, -92, 150, 34), c.midnight, 0.25),
        d.fill(d.ellipse(0, 96, 70, 50), d.radial {c.white, {0.7, c.alpha(c.white, 0.7)}, c.alpha(c.white, 0)}),
    }
    return {
        d.mirrored {d.solid(d.circle(122, -92, 39), FUR, {line = 5, outline = INK}), d.fill(d.circle(120, -88, 23), d.lit(STRIPE))},
        d.solid(skull, FUR, {line = 5, outline = INK, bevel = 8, paint = d.linear({c.white, FUR, "#dcd0d2"}, 70), inside = markings}),
        eye(-62, -6, 26, 28, face, "#b9772c", "#6a6086"), eye(62, -6, 28, 30, face, "#b9772c", "#6a6086"),
        brows(face, 62, -58, d.solid("M-32 6Q-8-16 24-8L38 4L24 3L28 10Q-2-2-32 6Z", "#e6e0ee", {line = 2, bevel = 0, outline = INK})),
        d.at(0, 84, mouth(face.mouth)),
        d.solid("M0 42C22 42 36 48 35 60C33 74 14 87 0 87S-33 74-35 60C-36 48-22 42 0 42Z", "#2e2640", {line = 2.5, outline = INK}),
        d.gleam(-10, 53, 13, 5, -8, 0.7),
        bowler(), monocle(),
    }
end

function busts.calverinBody()
    local coat = "M-256 0C-262-130-236-250-170-292C-126-318-80-330 0-330S126-318 170-292C236-250 262-130 256 0Z"
    local waistcoat = {
        d.fill("M-74-330H74L60-150H-60Z", d.paper),
        d.solid("M-84-290L0-160L84-290V10H-84Z", "#d9a13a", {line = 3}),
        d.stroke("M0-160V0", "#6e4512", 3),
        times(3, function(i) return d.ball(10, -170 + 42 * i, 7, c.walnut, 2) end),
    }
    local front = {
        d.clip("M-92-330H92C80-200 56-90 44 0H-44C-56-90-80-200-92-330Z", waistcoat),
        d.mirrored {
            d.stroke("M182-196C190-130 188-60 184 0", c.outline(COAT), 5, 0.8),
            d.stroke("M44 0L56-90", c.outline(COAT), 7),
            d.solid("M86-330L152-262L116-236L148-206L50-50C56-140 66-240 86-330Z", LAPEL, {line = 3.5}),
        },
        d.group {x = -138, y = -112, rotate = -10, d.rod("M0 0V-34", c.silver, 5, 2), d.solid(d.ellipse(0, -44, 9, 14), c.silver, {line = 2, bevel = 2})},
        d.solid("M-170-112L-104-118V-100L-170-94Z", LAPEL, {line = 2.5, bevel = 2}),
    }
    return {
        d.solid(coat, COAT, {line = 5, bevel = 10, inside = front}),
        d.at(0, -262, {
            d.mirrored(d.solid("M6 0L58-28Q70 0 58 28Z", c.teal, {line = 3.5, inside = d.stroke("M14-2L40-10M14 3L40 10", c.dark(c.teal, 0.5), 3)})),
            d.solid(d.box(0, 0, 26, 30, 9), c.teal, {line = 3.5}),
        }),
    }
end

local function paw(color, size)
    local fingers = d.stroke("M-30-12H4M-32 4H4M-28 19H4", c.outline(color), 3.5)
    return d.group {scale = size, d.solid(d.box(0, 0, 72, 70, 28), color, {inside = fingers}), d.solid(d.ellipse(14, -28, 22, 13), color, {line = 3})}
end

function busts.magnifier()
    return {
        d.solid("M-58 30C-62-40-50-110-40-150H44C58-100 66-30 58 30Q0 70-58 30Z", COAT, {line = 5, bevel = 7}),
        d.solid(d.box(2, -150, 100, 34, 12), LAPEL), d.rivet(30, -150, 7),
        d.rod("M2-176V-270", c.walnut, 22), d.brassPlate(d.box(2, -270, 32, 24, 6)),
        d.fill(d.circle(2, -356, 76), d.radial({c.alpha("#eaffff", 0.6), c.alpha("#7fd0e8", 0.22), c.alpha("#4f8fd0", 0.5)}, 0.35, 0.3, 0.8)),
        d.rod(d.circle(2, -356, 78), c.brass, 15), d.stroke(d.arc(2, -356, 56, 195, 255), c.white, 9, 0.8),
        d.at(2, -202, paw("#4d4468", 1.08)),
    }
end

-- The assistant ----------------------------------------------------------------------------------------------------

function busts.assistantHead(options)
    local face = expression(options)
    face.lid = face.lid > 0.2 and face.lid or 0
    local skull = "M0-96L-6-120L14-100L26-118L30-94C78-82 104-44 110 4C116 56 60 102 0 102S-116 56-110 4C-104-54-64-96 0-96Z"
    local cheeks = {
        d.fill(d.ellipse(0, 62, 66, 48), d.radial {MUZZLE, {0.8, MUZZLE}, c.alpha(MUZZLE, 0)}),
        d.mirrored(d.fill(d.circle(72, 38, 26), d.radial {c.alpha("#f47c7c", 0.7), c.alpha("#f47c7c", 0)})),
    }
    return {
        d.mirrored {
            d.solid(d.circle(108, -100, 76), MOUSE, {line = 4.5, bevel = 6}),
            d.fill(d.circle(106, -96, 55), d.radial({"#d9747c", c.pink, "#fbc4ba"}, 0.3, 0.75, 0.85)),
        },
        d.solid(skull, MOUSE, {line = 4.5, bevel = 7, inside = cheeks}),
        eye(-43, -6, 23, 28, face, "#2f9a8a", MOUSE), eye(43, -6, 23, 28, face, "#2f9a8a", MOUSE),
        d.mirrored(d.stroke("M62-22l12-8M65-13l12-3", INK, 3.5)),
        brows(face, 44, -50, d.stroke("M-15 2Q0-8 16 1", "#6b452a", 6)),
        d.group {y = 46, scale = 0.82, mouth(face.mouth, true)},
        d.solid("M0 24Q20 24 17 35Q10 49 0 49T-17 35Q-20 24 0 24Z", "#f0687c", {line = 2.5, bevel = 2}), d.gleam(-5, 31, 6, 3, -10),
        d.mirrored(d.stroke("M52 46Q100 30 146 34M54 55Q102 52 144 64M52 63Q92 70 126 90", "#fff3dc", 2.5, 0.9)),
    }
end

function busts.assistantBody()
    local knit = {
        d.stroke(d.line(map(times(30, function(i) return i end), function(i) return i % 2 == 1 and i * 10 - 150 or (i % 4 == 0 and -104 or -86) end)), COLLAR, 6),
        d.stroke("M-150-120H150M-150-70H150", c.cream, 4, 0.7),
        d.mirrored(d.stroke("M88-120C94-80 94-40 92 0", c.outline(JUMPER), 4, 0.7)),
        d.rod("M-74-190L96 10", c.walnut, 22, 3), d.group {x = 8, y = -94, rotate = 50, d.rod(d.box(0, 0, 28, 28, 5), c.brass, 5, 2)},
    }
    return {
        d.rod("M110-16C210-10 226-90 186-128S190-200 222-184", c.pink, 11, 3.5),
        d.solid("M-132 0C-136-90-116-160-70-186Q0-214 70-186C116-160 136-90 132 0Z", JUMPER, {line = 4.5, bevel = 8, inside = knit}),
        d.mirrored(d.solid("M0-184L62-204Q84-176 62-152Q22-138 0-184Z", COLLAR, {line = 3.5})),
    }
end

function busts.lantern()
    return {
        d.solid("M-34 20C-52-40-74-100-96-150L-44-174C-10-120 22-60 36-6Q14 44-34 20Z", JUMPER, {line = 4.5, bevel = 6}),
        d.group {x = -72, y = -164, rotate = -24, d.solid(d.box(0, 0, 66, 24, 9), COLLAR, {line = 3.5})},
        d.at(-152, -104, {
            d.glow(0, 0, 170), d.rod("M0-56C-10-100 40-112 62-94", c.brass, 6, 3),
            d.solid("M-36-36H36L28 44H-28Z", c.amber, {paint = d.radial {c.white, c.lamplight, c.amber}, bevel = 0}),
            d.fill("M0-16Q20 14 0 26Q-20 14 0-16Z", c.orange), d.fill("M0 0Q10 16 0 23Q-10 16 0 0Z", c.white),
            d.brassPlate("M-46-34L-16-62H16L46-34Z"), d.brassPlate(d.box(0, 50, 72, 16, 6)),
        }),
        d.group {x = -86, y = -196, rotate = -24, paw(MOUSE, 0.7)},
    }
end

for name, height in pairs(busts.headHeight) do
    busts[name] = function(options)
        return {busts[name .. "Body"](), d.group {y = -height, rotate = options and options.tilt, busts[name .. "Head"](options)}}
    end
end

return strict(busts, "bust")
