-- What is sold and won: coins by the heap, purse and chest, parcels, and the heart that never runs out.
-- Whatever stands, stands on the origin.
local c = require "kit.palette"
local d = require "kit.draw"

local treasure = {}

local GOLD_LINE = "#5f3512"
local PAW = d.blob {0, -2, 11, 5, 18, 17, 11, 24, 0, 21, -11, 24, -18, 17, -11, 5}
    .. d.ellipse(-8.5, -17, 6.5, 8.5) .. d.ellipse(8.5, -17, 6.5, 8.5) .. d.ellipse(-21, -4, 5.5, 7.5) .. d.ellipse(21, -4, 5.5, 7.5)
local FACE = d.linear({"#fff0a0", c.gold, "#e8961e"}, 65)

--- Face on, round (x, y).
function treasure.coin(x, y, radius, rotate)
    return d.group {
        x = x, y = y, scale = radius / 50, rotate = rotate,
        d.solid(d.circle(0, 0, 50), c.gold, {paint = FACE, outline = GOLD_LINE, line = 150 / radius}),
        d.fill(d.circle(0, 0, 38), d.linear({"#e9991c", "#ffd54f"}, 65)), d.stroke(d.circle(0, 0, 38), "#b56c10", 3, 0.7),
        d.at(1, 2, d.fill(PAW, "#b56c10")), d.at(0, -1, d.fill(PAW, "#fff1ac")),
    }
end

local function lyingCoin(x, y, rotate)
    local edge = "M-30-9V0A30 11 0 0 0 30 0V-9A30 11 0 0 0-30-9Z"
    return d.group {
        x = x, y = y, rotate = rotate,
        d.stroke(edge, GOLD_LINE, 5), d.fill(edge, d.linear({"#f7b733", "#ffdb63", "#c27a16", "#a8620f"}, 0)),
        d.fill(d.ellipse(0, -9, 30, 11), FACE), d.stroke(d.ellipse(0, -9, 21, 7), "#d98a17", 2),
    }
end

function treasure.stack(x, y, count)
    return times(count, function(i) return lyingCoin(x + (i * 7 % 5) - 2, y - 11 * i) end)
end

--- A mound of `rows` rows, each a coin shorter than the one below, which has `across`.
function treasure.heap(x, y, across, rows)
    return times(rows, function(fromTop)
        local row = rows - fromTop
        return times(across - row, function(i)
            return lyingCoin(x + (i - (across - row + 1) / 2) * 40, y - 17 * row - (i * 5 + row * 3) % 7, (i * 37 + row * 53) % 44 - 22)
        end)
    end)
end

--- About 170 wide and high.
function treasure.purse(color)
    return {
        d.solid("M-26-120L-48-162Q-24-152-14-166Q2-152 16-166Q28-152 48-160L26-120Z", color),
        d.solid("M-26-124C-84-98-104-20-62-4Q0 8 62-4C104-20 84-98 26-124Z", color, {bevel = 7, inside = {
            d.stroke("M-16-120Q-42-100-50-76M16-120Q40-104 46-84", c.dark(color, 0.5), 4, 0.7), d.gleam(-56, -60, 7, 20, 20, 0.35),
        }}),
        d.group {y = -54, scale = 1.1, d.at(1, 2, d.fill(PAW, c.dark(color, 0.6))), d.fill(PAW, d.brass)},
        d.rod("M-30-124Q0-114 30-124M22-121Q50-122 58-98", c.brass, 7, 2.5), d.ball(59, -94, 8, c.brass, 2.5),
    }
end

--- Open and brimming, about 220 wide and 210 high.
function treasure.chest(color)
    local function strap(x) return {d.brassPlate(d.box(x, -46, 22, 94, 4), {line = 3}), d.rivet(x, -74, 4), d.rivet(x, -18, 4)} end
    return {
        d.wood("M-96-90L-106-170Q0-226 106-170L96-90Z", color),
        d.solid("M-82-92L-90-162Q0-206 90-162L82-92Z", c.dark(c.plum, 0.3), {line = 2.5, bevel = 0}),
        d.rod("M-104-170Q0-224 104-170", c.brass, 9, 3),
        d.glow(0, -120, 96, c.lamplight), treasure.heap(0, -88, 4, 4),
        d.wood(d.box(0, -46, 204, 90, 10), color, {inside = d.stroke("M-104-58H104M-104-30H104", c.dark(color, 0.6), 2.5, 0.7)}),
        strap(-72), strap(72), d.brassPlate(d.box(0, -88, 214, 16, 6), {line = 3}),
        d.brassPlate("M-20-92H20V-58Q0-38-20-58Z", {line = 3}), d.fill("M-3-70A6 6 0 1 1 3-70L5-57H-5Z", "#3a2410"),
    }
end

local HEART = "M0 50C-22 34-53 12-53-16C-53-35-40-45-26-45C-14-45-5-39 0-28C5-39 14-45 26-45C40-45 53-35 53-16C53 12 22 34 0 50Z"

--- Round the origin, about 110 across.
function treasure.heart(color)
    local paint = d.radial({c.mix(color, c.white, 0.35), {0.45, color}, c.dark(color, 0.35)}, 0.33, 0.25, 0.85)
    return {d.solid(HEART, color, {paint = paint, line = 2.6, bevel = 3}), d.gleam(-31, -28, 12, 6), d.gleam(24, -33, 7, 3.5, -20, 0.5)}
end

function treasure.endlessHeart()
    return {treasure.heart(c.red), d.rod("M0-1C8-19 32-19 32-1S8 17 0-1S-32-19-32-1S-8 17 0-1Z", c.lamplight, 8, 2.4), d.sparkle(44, -38, 11)}
end

--- The box of a parcel, 220 by 160; its lid, which belongs 160 higher, is drawn apart.
function treasure.box(color, ribbon)
    local dots = times(20, function(i) return d.fill(d.star(i % 5 * 50 - 100 + i % 2 * 10, -math.ceil(i / 5) * 38 + 14, 4, 9, 3.5), c.light(color, 0.6), 0.55) end)
    return {
        d.solid(d.box(0, -80, 220, 160, 12), color, {bevel = 7, inside = {dots, d.fill(d.box(0, -150, 230, 30), c.midnight, 0.3)}}),
        d.solid(d.box(0, -80, 42, 160, 2), ribbon, {line = 2.5}),
    }
end

function treasure.lid(color, ribbon)
    return {
        d.mirrored {
            d.solid("M0-44C-30-120-108-112-88-66C-76-42-30-40 0-44Z", ribbon),
            d.fill("M-16-50C-36-84-70-88-66-68C-60-54-36-50-16-50Z", c.dark(ribbon, 0.45)),
        },
        d.solid(d.box(0, -16, 250, 52, 12), color, {bevel = 6, inside = d.gleam(-70, -30, 36, 4, 0, 0.45)}),
        d.solid(d.box(0, -16, 46, 52, 2), ribbon, {line = 2.5}), d.solid(d.box(0, -52, 42, 34, 13), ribbon),
    }
end

return strict(treasure, "treasure")
