-- The moods, and the head that shows them.
local c = require "kit.palette"
local d = require "kit.draw"

local face = {}

local INK = c.ink

--- `lid` is the share of the eye that is covered; `brow` its lift and slant.
local MOODS = strict({
    Default = {lid = 0.2, brow = {0, 0}, mouth = "smile"},
    Happy = {lid = 0, brow = {8, -4}, mouth = "laugh"},
    Surprised = {lid = 0, brow = {16, -8}, mouth = "round", pupil = 0.75},
    Worried = {lid = 0.1, brow = {4, -20}, mouth = "frown"},
    Thinking = {lid = 0.12, brow = {6, 8}, mouth = "wry", look = {0.9, -1.2}},
    Angry = {lid = 0.35, brow = {-6, 22}, mouth = "frown"},
    Blink = {lid = 1, brow = {0, 0}, mouth = "smile"},
    Yawn = {lid = 1, brow = {10, -14}, mouth = "gape"},
}, "mood")

function face.expression(options) return merge({look = {0, 0}, pupil = 1}, MOODS[options.mood or "Default"], options) end

local function eye(x, spec, mood)
    local y, rx, ry = spec.y, spec.rx, spec.ry
    local lid = (mood.lid > 0.2 or not spec.wide) and math.max(mood.lid, mood.lid > 0 and spec.droop or 0) or 0
    if lid == 1 then
        return d.stroke(d.curve {x - rx, y + 2, x, y + ry * 0.5, x + rx, y + 2}, spec.lash or INK, 7)
    end
    local ball, size = d.ellipse(x, y, rx, ry), rx * mood.pupil
    local px, py = x + mood.look[1] * rx * 0.3, y + 2 + mood.look[2] * ry * 0.25
    local edge = y - ry + 2 * ry * lid
    return {
        d.stroke(ball, INK, 7), d.fill(ball, d.linear {"#d9d4ea", {0.4, c.white}, c.white}),
        d.clip(ball, {
            d.fill(d.circle(px, py, size * 0.72), d.linear {c.dark(spec.iris, 0.6), c.light(spec.iris, 0.25)}),
            d.fill(d.circle(px, py, size * 0.44), "#150e20"),
            d.fill(d.circle(px - size * 0.26, py - size * 0.28, size * 0.22), c.white),
            d.fill(d.circle(px + size * 0.3, py + size * 0.32, size * 0.1), c.white, 0.8),
            lid > 0 and {d.fill(d.rect(x - rx, y - ry, 2 * rx, 2 * ry * lid), spec.lid), d.stroke(d.curve {x - rx, edge - 2, x, edge, x + rx, edge - 2}, INK, 5)},
        }),
    }
end

--- Each kind is the path of a line, or of an opening and the height of the tongue in it.
local MOUTHS = {
    smile = {"M-38 10Q-20 32 0 15Q20 32 38 10"}, frown = {"M-26 30Q0 8 26 30"}, wry = {"M-24 24Q4 22 30 12"},
    laugh = {"M-36 11Q-18 24 0 15Q18 24 36 11Q30 50 0 50T-36 11Z", 46}, round = {d.ellipse(0, 32, 15, 18), 46}, gape = {d.ellipse(0, 46, 27, 33), 72},
}

--- It hangs from the tip of the nose, at the origin.
local function mouth(kind, teeth)
    local shape, tongue = table.unpack(MOUTHS[kind])
    return {
        tongue and d.solid(shape, "#7c2438", {bevel = 0, line = 2.5, outline = INK, inside = {
            d.fill(d.ellipse(0, tongue, 20, 13), "#f0808c"), teeth and d.fill(d.box(0, 18, 20, 22, 4), c.white),
        }}),
        kind == "smile" and teeth and d.solid("M-9 20L0 15L9 20V33H-9Z", c.white, {line = 2, bevel = 0, outline = INK}),
        not tongue and d.stroke(shape, INK, 5),
        d.stroke("M0 0V15", INK, 5),
    }
end

function face.blush(x, y, radius) return d.fill(d.circle(x, y, radius), d.radial {c.alpha("#f47c7c", 0.7), c.alpha("#f47c7c", 0)}) end

--- A patch of paler fur.
function face.patch(x, y, rx, ry, color) return d.fill(d.ellipse(x, y, rx, ry), d.radial {color, {0.8, color}, c.alpha(color, 0)}) end

--- From the front the snout is only its nose and mouth; it gets a shape as the head turns.
local function snout(view, mood, spec, radius, outline)
    local tip, y, girth = (radius * 0.8 + spec.length) * view.sin, spec.y, spec.girth
    local root = tip - (spec.length + 62) * view.sin
    local edge = ("M%f %fQ%f %f %f %fC%f %f %f %f %f %f"):format(
        root, y - girth * 0.72, tip - 30, y - girth * 0.5, tip + 8, y - 14, tip + 44, y + 10, tip + 10, y + girth * 1.25, root, y + girth * 1.3)
    local fur = d.linear({c.alpha(spec.color, 0), {0.35, spec.color}, spec.color}, 0)
    return {
        view.sin > 0.4 and {
            d.clip(d.rect(tip - spec.length * view.sin ^ 3, -200, 400, 400), d.stroke(edge, outline, 2 * view.line)), d.fill(edge .. "Z", fur),
        },
        not view.isBack and d.group {
            x = tip - (spec.length * 0.5 + 8) * view.sin ^ 2, y = spec.mouth, scale = {spec.mouthSize * math.max(view.cos, 0.75), spec.mouthSize},
            mouth(mood.mouth, spec.teeth),
        },
        d.group {x = tip + 8 * view.sin ^ 2, scale = {math.max(view.cos, 0.72), 1}, spec.nose},
    }
end

--- head(view, mood, {skull =, color =, outline =, paint =, radius =, markings =, eyes =, brow =, ear =, snout =}), round its middle.
--- Of paired things the right one is given. A head without a snout brings its own.
function face.head(view, mood, spec)
    local radius, eyes, ear = spec.radius, spec.eyes, spec.ear
    local outline = spec.outline or c.outline(spec.color)
    local function earOn(side)
        return ear and view.at(side * ear.x, -radius * 0.3, 0.7, d.group {scale = {side, 1}, ear.outer, not view.isBack and ear.inner})
    end
    local isEarInFront = view.turn > 60
    local muzzle = spec.snout and view.turn < 170 and snout(view, mood, spec.snout, radius, outline)
    return {
        view.turn < 170 and earOn(1), not isEarInFront and earOn(-1), view.isBack and muzzle,
        view.solid(spec.skull, spec.color, {outline = outline, paint = spec.paint, inside = spec.markings}),
        not view.isBack and {
            d.clip(spec.skull, map({-eyes.x, eyes.x}, function(x) return view.front(x, radius, eye(x, eyes, mood)) end)),
            view.pair(eyes.x, radius, d.group {x = eyes.x, y = spec.brow.y - mood.brow[1], rotate = -mood.brow[2], spec.brow}),
            muzzle,
        },
        view.turn >= 170 and earOn(1), isEarInFront and earOn(-1),
    }
end

return strict(face, "part of a face")
