-- The fixtures of a board: barriers, portals and conveyor belts.
local c = require "kit.palette"
local d = require "kit.draw"
local element = require "_element"
local m = require "kit.motion"
local pieces = require "kit.pieces"
local world = require "kit.world"

local HALF = pieces.CELL / 2

-- Barrier ----------------------------------------------------------------------------------------------------------

sprite("BarrierRail", {140, 48}, d.shadow({
    d.rod("M-50 0H50", c.brass, 10, 3),
    times(5, function(i) return d.stroke(d.line {i * 14 - 39, -4, i * 14 - 45, 4}, c.sepia, 2) end),
    d.ball(-51, 0, 8, c.brass, 2.5), d.ball(51, 0, 8, c.brass, 2.5),
}, 2))
template("Barrier", world.sprite {sprite = "BarrierRail", element.pooled {alphaRenderer = "."}})

-- Portal -----------------------------------------------------------------------------------------------------------

local INTO, OUT_OF = "#5fe8ff", "#ffb84d"
local PASSAGE_TIME = 0.12

sprite("PortalRing", {130, 48}, d.shadow(d.brassPlate(d.ellipse(0, 0, 52, 11) .. d.ellipse(0, 0, 44, 6), {line = 2.5, bevel = 1.5}), 2))
sprite("PortalLight", {120, 140}, {
    d.blur(2, d.fill("M-44 0L-51-62H51L44 0Z", d.linear {c.alpha(c.white, 0), c.alpha(c.white, 0.8)})), d.fill(d.ellipse(0, 0, 46, 7), c.white),
})
sprite("Mote", {32, 32}, d.sparkle(0, 0, 10))

--- The light stands in the portal's cell: above the way in, below the way out.
local function gate(color, side, light)
    local function mote(x, from, to) return {x = x, y = {{0, from}, {1.6, to}}, alpha = {{0, 0}, {0.5, 1}, {1.6, 0}}} end
    local top = side > 0 and 56 or 0
    return {
        ring = {alpha = 1}, light = {color = color, scaleY = side, light or m.glimmer {time = 1.6, low = 0.65}},
        moteA = not light and mote(-42, top, top - 56) or nil, moteB = not light and mote(43, top - 14, top - 46) or nil,
    }
end
local function flare() return {alpha = 1, scaleX = {{0, 1}, {0.08, 1.15}, {0.25, 1}}} end
local function flash(color) return {flash = {color = color, m.burst {time = 0.3, to = 0.9}}} end

-- The same template makes the effects of a passage, in which the element follows the bone "Element".
element.animated("Portal", {
    {"light", sprite = "PortalLight", additive = true, alpha = 0},
    {"ring", sprite = "PortalRing", alpha = 0},
    {"moteA", sprite = "Mote", alpha = 0}, {"moteB", sprite = "Mote", alpha = 0},
    {"flash", sprite = "Aura", additive = true, alpha = 0},
    {"Element"},
    animations = {
        InIdle = gate(INTO, 1), OutIdle = gate(OUT_OF, -1), InActive = gate(INTO, 1, flare()), OutActive = gate(OUT_OF, -1, flare()),
        InActiveEffect = flash(INTO), OutActiveEffect = flash(OUT_OF),
        ElementIn = {Element = {y = {{0, 0}, {PASSAGE_TIME, -HALF}}, scale = {{0, 1}, {PASSAGE_TIME, 0.05, "InQuad"}}}},
        ElementOut = {Element = {y = {{0, HALF}, {PASSAGE_TIME, 0}}, scale = {{0, 0.05}, {PASSAGE_TIME, 1, "OutQuad"}}}},
    },
})

-- Conveyor ---------------------------------------------------------------------------------------------------------

local SLATS, SLAT_TIME = 4, 0.12

local function belt(path)
    local cell = d.box(0, 0, pieces.CELL + 1, pieces.CELL + 1)
    return d.clip(cell, map({{"#3a2410", 110}, {c.brass, 106}, {"#ffe9a8", 101}, {"#8f5e1c", 98}, {"#14302f", 94}, {"#1f5f5c", 86}}, function(band)
        return d.stroke(path, band[1], band[2])
    end))
end
sprite("BeltStraight", element.SIZE, belt("M-70 0H70"))
sprite("BeltCorner", element.SIZE, belt("M0-70V-56A56 56 0 0 0 56 0H70"))
sprite("BeltSlat", {24, 100}, {d.stroke("M0-41V41", "#0f2626", 6), d.stroke("M-1-40V40", "#4aa79d", 2.5)})
sprite("BeltHood", element.SIZE, d.shadow({
    d.brassPlate("M-57-54H-42Q-26-54-26-38V38Q-26 54-42 54H-57Z", {line = 3}), d.fill("M-59-45H-50Q-44-45-44-38V38Q-44 45-50 45H-59Z", c.midnight),
    d.rivet(-35, -36, 3), d.rivet(-35, 0, 3), d.rivet(-35, 36, 3),
}, 2))

--- Each gives a slat's x, y and rotation at a share of the way through the cell.
local function straight(heading)
    return function(t)
        local x, y = d.polar(pieces.CELL * (t - 0.5), heading)
        return x, y, heading
    end
end
local function bend(cornerX, cornerY, from, to)
    return function(t)
        local angle = from + (to - from) * t
        local x, y = d.polar(HALF, angle)
        return cornerX * HALF + x, cornerY * HALF + y, angle + 90
    end
end

--- By the number that the board gives a cell's shape; the last two are the hoods beyond the ends of an open belt.
local SHAPES = {
    [0] = {look = "straight", turn = 0, way = straight(180)},
    {look = "straight", turn = 0, way = straight(180)},
    {look = "straight", turn = 90, way = straight(270)},
    {look = "corner", turn = 0, way = bend(1, 1, 180, 270)},
    {look = "corner", turn = -90, way = bend(1, -1, 90, 180)},
    {look = "corner", turn = 90, way = bend(-1, 1, 0, -90)},
    {look = "corner", turn = 180, way = bend(-1, -1, 90, 0)},
    {look = "hood", turn = 0},
    {look = "hood", turn = 90},
}

--- Each slat goes from `from` to `to` of its own stretch, and so takes the place of the next.
local function running(shape, from, to)
    local animation = {belt = {attachment = shape.look, rotation = shape.turn}}
    for i = 1, shape.way and SLATS or 0 do
        local start, finish = {shape.way((i - 1 + from) / SLATS)}, {shape.way((i - 1 + to) / SLATS)}
        local function keys(k) return from == to and start[k] or {{0, start[k]}, {SLAT_TIME, finish[k]}} end
        animation["slat" .. i] = {x = keys(1), y = keys(2), rotation = keys(3), alpha = 1}
    end
    return animation
end

local rig = {{"belt", attachments = {straight = "BeltStraight", corner = "BeltCorner", hood = "BeltHood"}}, animations = {Idle = running(SHAPES[0], 0.5, 0.5)}}
for i = 1, SLATS do
    rig[#rig + 1] = {"slat" .. i, sprite = "BeltSlat", alpha = 0}
end
for number, shape in pairs(SHAPES) do
    rig.animations["ElementIdle_" .. number] = running(shape, 0.5, 0.5)
    rig.animations["ElementMove_" .. number] = running(shape, 0, 1)
    rig.animations["ElementMove_" .. number .. "_1"] = running(shape, 1, 0)
end
element.animated("Conveyor", rig, {as = "ConveyorAnimatedView"})

sprite("BeltTray", element.SIZE, {d.fill(d.circle(0, 0, 40), c.midnight, 0.3), d.stroke(d.circle(0, 0, 40), d.brass, 2.5, 0.7)})
template("ConveyorPlate", world.sprite {sprite = "BeltTray", element.pooled {alphaRenderer = "."}})
