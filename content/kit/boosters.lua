-- The five boosters, each drawn round the origin within about 110 x 110.
local c = require "kit.palette"
local d = require "kit.draw"
local pieces = require "kit.pieces"

local function hammer()
    local head = d.box(0, -26, 66, 36, 7)
    return {
        d.group {
            rotate = 35, y = 2,
            d.wood(d.box(0, 14, 15, 84, 7)),
            d.solid(d.box(0, 40, 19, 32, 8), c.plum, {bevel = 3, inside = times(3, function(i) return d.stroke(d.line {-10, 26 + 8 * i, 10, 21 + 8 * i}, c.dark(c.plum, 0.5), 1.5) end)}),
            d.solid(head, c.silver, {inside = d.gleam(-6, -36, 20, 4, 0)}),
            d.mirrored(d.brassPlate(d.box(33, -26, 14, 44, 5))),
            d.rivet(0, -26, 6),
        },
        d.sparkle(-16, -46, 10),
    }
end

local function keg()
    local barrel = "M-30-32Q-50 8-30 48Q0 56 30 48Q50 8 30-32Z"
    local function hoop(y) return d.rod(("M-46 %dQ0 %d 46 %d"):format(y, y + 12, y), c.iron, 7, 2) end
    return {
        d.wood(barrel, c.wood, {inside = {
            d.mirrored {d.stroke("M7-30Q10 10 7 54", c.walnut, 1.8), d.stroke("M20-30Q32 10 20 54", c.walnut, 1.8)},
            hoop(-21), hoop(31), d.gleam(-24, 6, 4, 16, 0, 0.4),
        }}),
        d.solid(d.ellipse(0, -32, 30, 9), c.walnut, {bevel = 2, line = 3}),
        d.solid(d.star(0, 11, 8, 17, 10, 2), c.red, {bevel = 2, line = 2}),
        d.fill(d.star(0, 11, 8, 9, 5, 1), c.lamplight),
        d.rod("M0-33Q2-50 20-47", c.tan, 4.5, 2),
        d.glow(24, -46, 18, c.amber), d.sparkle(24, -46, 13, c.lamplight),
    }
end

--- A pocket watch that has been given more time.
local function watch()
    local plus = "M-11 0H11M0-11V11"
    return {
        d.rod(d.circle(-4, -45, 9), c.brass, 4, 2),
        d.brassPlate(d.box(-4, -36, 15, 12, 3)),
        d.at(-4, 6, {
            d.brassFrame(0, 0, 84, 84, 42, 9, function(face) return d.parchment(face) end),
            d.rosette(12, d.stroke("M0-28V-23", c.sepia, 2.5)),
            d.stroke("M0-20V0L13 8", c.plum, 5), d.rivet(0, 0, 4), d.gleam(-15, -17, 11, 5),
        }),
        d.at(31, 31, {d.ball(0, 0, 20, c.green, 3), d.stroke(plus, "#1a5228", 11), d.stroke(plus, c.cream, 6.5)}),
    }
end

local function bombs()
    return {d.group {x = -20, y = -12, scale = 0.7, rotate = -40, pieces.bomb()}, d.group {x = 14, y = 10, scale = 0.86, pieces.bomb()}}
end

return {Rainbow = pieces.prism, Moves = watch, Bombs = bombs, Hammer = hammer, Explosive = keg}
