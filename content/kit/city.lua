-- Emberwick by night. `city.night()` is the whole view, drawn round its middle and large enough (`city.size`) for a
-- screen of any shape from 4:3 to 21:9; `city.night(width)` draws as much wider a view, as the title's is for 32:9, and
-- `city.above` and `city.below` the night sky above it and the river below it that a taller screen sees. The other
-- functions are its parts; buildings and lamps stand on the origin.
local c = require "kit.palette"
local d = require "kit.draw"

local city = {size = {2560, 1440}}

-- The view that the parts fill; `city.night(width)` widens it while it draws.
local LEFT, TOP, WIDTH, HEIGHT = -1280, -720, 2560, 1440

--- So many of a thing for the view's width as `count` for the usual one.
local function across(count) return math.floor(count * WIDTH / city.size[1]) end
local QUAY = 400
local WALLS = {"#4a3468", "#3a3a72", "#5a3562", "#34446e", "#54406e"}
local ROOFS = {"#2a2150", "#3a1f48", "#1f2c52"}
local NIGHT_LINE = "#150f2c"

--- Numbers in a range, the same for the same seed whatever else is drawn.
local function dice(seed)
    return function(low, high)
        seed = (seed * 16807 + 11) % 2147483647
        return low + (high - low) * (seed % 10007) / 10007
    end
end

local function pick(roll, list) return list[math.floor(roll(1, #list + 1))] end

local function arch(x, y, width, height)
    return ("M%g %gv%ga%g %g 0 0 1 %g 0v%gZ"):format(x - width / 2, y, width / 2 - height, width / 2, width / 2, width, height - width / 2)
end

local function mist(x, y, rx, ry, color, opacity)
    return d.fill(d.ellipse(x, y, rx, ry), d.radial {c.alpha(color, opacity), {0.5, c.alpha(color, opacity * 0.5)}, c.alpha(color, 0)})
end

--- The shade that darkens the view towards its edges, and what lies beyond them as far.
local function shade()
    return d.radialOver({LEFT, TOP, WIDTH, HEIGHT}, {{0.55, c.alpha(c.midnight, 0)}, c.alpha(c.midnight, 0.6)}, 0.5, 0.5, 0.72)
end

function city.sky()
    local roll = dice(7)
    return {
        d.fill(d.rect(LEFT, TOP, WIDTH, HEIGHT), d.linear {"#0b0a26", {0.25, "#1d1d54"}, {0.48, "#453a80"}, {0.62, "#8f5588"}, {0.74, "#e0907a"}, "#e0907a"}),
        times(across(190), function() return d.fill(d.circle(roll(LEFT, -LEFT), roll(TOP, -60), roll(0.8, 2.4)), c.cream, roll(0.25, 0.9)) end),
        times(across(14), function() return d.sparkle(roll(LEFT, -LEFT), roll(TOP, -220), roll(6, 12), c.lamplight) end),
    }
end

function city.moon(x, y, radius)
    local craters = map({{-0.35, -0.3, 0.2}, {0.35, 0.25, 0.15}, {-0.1, 0.5, 0.1}, {0.3, -0.45, 0.08}}, function(crater)
        local shape = d.circle(crater[1] * radius, crater[2] * radius, crater[3] * radius)
        return {d.fill(shape, "#e3cc9a", 0.7), d.crescent(shape, 3, 3, "#c4a878", 0.6)}
    end)
    return d.at(x, y, {
        d.glow(0, 0, radius * 3.6, "#c9b8ff", 0.55), d.glow(0, 0, radius * 2, c.lamplight, 0.8),
        d.fill(d.circle(0, 0, radius), d.radial({"#fffdf0", "#fbeec4", "#e6cf9e"}, 0.35, 0.3, 0.8)), craters,
    })
end

function city.cloud(x, y, scale, opacity)
    local shape = "M-230 20Q-210-10-160-6Q-140-50-80-34Q-40-86 24-48Q84-66 110-20Q170-30 190 4Q240 2 260 20Q0 40-230 20Z"
    return d.group {x = x, y = y, scale = scale, opacity = opacity or 0.5, d.fill(shape, d.linear {"#b7a3dc", "#5f4f98", c.alpha("#453a80", 0.2)})}
end

--- Far roofs, domes and spires in one colour, across the whole view.
function city.skyline(seed, height, color, lights)
    local roll, parts, x = dice(seed), {}, LEFT - 40
    while x < -LEFT do
        local w, h, kind = roll(70, 140), height * roll(0.55, 1), roll(0, 1)
        local roof = kind < 0.14 and arch(w / 2, 2 - h, w * 0.8, w * 0.6) .. d.polygon {w / 2 - 5, -h - w * 0.59, w / 2, -h - w, w / 2 + 5, -h - w * 0.59}
            or kind < 0.28 and d.polygon {w * 0.2, 1 - h, w / 2, -h - w * 1.3, w * 0.8, 1 - h}
            or d.polygon {-5, 1 - h, w * roll(0.2, 0.5), -h - w * 0.4, w * 0.7, -h - w * 0.4, w + 5, 1 - h}
        parts[#parts + 1] = d.at(x, 0, {
            d.fill(d.rect(0, -h, w + 1, h + 200), color), d.fill(roof, color), kind > 0.4 and d.fill(d.rect(w * 0.72, -h - w * 0.55, 13, w * 0.55), color),
            times(lights, function()
                return d.fill(arch(w * math.floor(roll(1, 4)) / 4, 36 * math.floor(roll(1, 5)) - h, 10, 17), c.amber, roll(0.35, 0.9))
            end),
        })
        x = x + w
    end
    return parts
end

function city.window(x, y, width, height, lit)
    local shape = arch(x, y, width, height)
    return {
        lit and d.glow(x, y - height / 2, height * 1.15, c.amber, 0.5),
        d.stroke(shape, NIGHT_LINE, 6), d.fill(shape, lit and d.linear {"#fff0b8", "#ffa63d"} or d.linear {"#2c2f66", "#191638"}),
        d.stroke(d.line {x, y, x, y - height} .. d.line {x - width / 2, y - height * 0.5, x + width / 2, y - height * 0.5}, lit and "#7a3f22" or NIGHT_LINE, 2.5),
        d.fill(d.box(x, y + 4, width + 12, 6, 2), "#8a74a8"),
    }
end

--- A town house with a door, `floors` rows of windows above it, and a roof that the seed chooses.
function city.house(seed, width, floors)
    local roll = dice(seed * 97)
    local half, height = width / 2, 100 + floors * 78
    local wall, slate, rise = pick(roll, WALLS), pick(roll, ROOFS), roll(70, 110)
    local ridge = roll(0, 1) < 0.5 and 4 or half * 0.6
    local roof = d.polygon({-half - 14, -height, -ridge, -height - rise, ridge, -height - rise, half + 14, -height}, 5)
    local chimney, columns = half * pick(roll, {-0.55, 0.55}), math.floor(width / 62)
    local function solid(shape, color, inside) return d.solid(shape, color, {line = 2.5, bevel = 0, outline = NIGHT_LINE, inside = inside}) end
    local tiles = times(6, function(row) return d.stroke(d.line {-width, -height - row * 17, width, -height - row * 17}, "#8f86d0", 2, 0.2) end)
    local bricks = times(14, function() return d.fill(d.box(roll(12 - half, half - 12), roll(10 - height, -10), 18, 7, 2), "#c9a0d0", 0.13) end)
    return {
        times(3, function(i) return mist(chimney + i * i * 7, -height - rise - 20 - i * 30, 14 + i * 12, 16 + i * 6, "#cdbbe8", 0.3) end),
        solid(d.rect(chimney - 7, -height - rise - 26, 14, 20), "#8a4a4a"), solid(d.rect(chimney - 15, -height - rise - 10, 30, rise), "#5a3558"),
        solid(d.rect(-half, -height, width, height), wall), bricks,
        d.fill(d.rect(-half, -height, width, 14), NIGHT_LINE, 0.45), d.fill(d.rect(-half, -96, width, 7), "#8a74a8", 0.6),
        solid(roof, slate, {tiles, d.crescent(roof, -4, 4, "#b7a8f0", 0.55)}), city.window(0, -height - 18, 22, 34, roll(0, 1) < 0.5),
        times(floors, function(floor)
            return times(columns, function(i) return city.window(width * (i - 0.5) / columns - half, -38 - floor * 78, 27, 46, roll(0, 1) < 0.55) end)
        end),
        solid(arch(-half * 0.45, 0, 38, 72), pick(roll, {"#1d6a6c", "#7a2f4c", "#6d4126"})), d.fill(d.circle(-half * 0.45 + 10, -32, 3), c.gold),
        city.window(half * 0.35, -22, 48, 54, roll(0, 1) < 0.8),
    }
end

function city.clockTower()
    local function stone(shape, color) return d.solid(shape, color or "#4f4080", {line = 2.5, bevel = 4, outline = "#221a48"}) end
    return {
        stone(d.rect(-62, -520, 124, 520)), times(3, function(i) return d.mirrored(city.window(24, -190 - i * 84, 16, 52, i == 2)) end),
        stone("M-84-660Q-30-720-8-830H8Q30-720 84-660Z", "#2b5470"), d.rod("M0-830V-856", c.brass, 4, 1.5), d.brassPlate(d.star(0, -868, 5, 19, 9), {line = 1.5}), city.window(0, -690, 20, 36, true),
        stone(d.rect(-78, -660, 156, 150, 6)), stone(d.box(0, -660, 182, 16, 5)), stone(d.box(0, -510, 176, 16, 5)),
        d.at(0, -586, {
            d.glow(0, 0, 170, c.amber, 0.75), d.fill(d.circle(0, 0, 54), d.radial {"#fffbe8", c.lamplight}), d.rod(d.circle(0, 0, 56), c.brass, 6, 2),
            d.rosette(12, d.stroke("M0-47V-39", c.sepia, 3)), d.stroke("M-24-12L0 0L6-38", c.ink, 5),
        }),
    }
end

--- A gas lamp 430 high, whose flame is 360 above its foot.
function city.lamp()
    local iron = "#2c2a52"
    return {
        d.glow(0, -360, 230, c.amber, 0.85), mist(0, 0, 150, 22, c.amber, 0.5),
        d.rod("M0-20V-320M-34-286H34M0-250C-34-256-30-290-10-300M0-250C34-256 30-290 10-300", iron, 8, 3),
        d.solid("M-24 0V-16L-14-28L-9-96H9L14-28L24-16V0Z", iron, {line = 3, bevel = 3}),
        d.solid("M-34-392H34L21-326H-21Z", iron, {line = 3.5, bevel = 0, paint = d.radial {c.white, c.lamplight, c.amber}}),
        d.stroke("M-13-392L-8-326M13-392L8-326", "#7a4a22", 2.5),
        d.solid("M-44-390Q-16-402-8-422H8Q16-402 44-390Z", iron, {line = 3, bevel = 3}), d.ball(0, -428, 6, c.brass, 2),
        d.solid(d.box(0, -322, 50, 10, 4), iron, {line = 3, bevel = 2}),
    }
end

--- A row of houses across the whole view, lower in the middle.
function city.street(seed)
    local roll, houses, x = dice(seed), {}, LEFT - 30
    while x < -LEFT do
        local width = math.floor(roll(140, 215))
        local floors = math.floor(1 + math.abs(x + width / 2) / 560 + roll(0, 0.9))
        houses[#houses + 1] = d.at(x + width / 2, 0, city.house(seed + #houses, width, floors))
        x = x + width + 4
    end
    return houses
end

--- The quay's wall and the water below it, from the origin down.
function city.river()
    local roll = dice(31)
    return {
        d.fill(d.rect(LEFT, 0, WIDTH, 330), d.linear {"#3d2f66", "#1c1a48", "#0d0c26"}),
        times(across(34), function()
            local x, color = roll(LEFT, -LEFT), pick(roll, {c.amber, c.amber, c.lamplight, "#9c8ce0"})
            return times(9, function(i) return d.fill(d.ellipse(x + roll(-14, 14), 44 + i * roll(17, 21), roll(12, 44), 2.6), color, 0.6 - i * 0.06) end)
        end),
        d.fill(d.rect(LEFT, 0, WIDTH, 52), d.linear {"#4a3a6c", "#211a42"}),
        times(44 + math.ceil((WIDTH - city.size[1]) / 60), function(i) return d.stroke(("M%d 12v18h30v20m0-20h30"):format(LEFT + i * 60 - 60), NIGHT_LINE, 2, 0.55) end),
        d.fill(d.rect(LEFT, -2, WIDTH, 13), d.linear {"#c99a8a", "#5a4678"}),
    }
end

function city.night(width)
    local usual = city.size[1]
    LEFT, WIDTH = -(width or usual) / 2, width or usual
    -- Lamps every 390 along the quay, as many more on each side as the wider view has room for.
    local more = math.floor((WIDTH - usual) / 2 / 390)
    local lamps = {}
    for i = 1 - more, 7 + more do lamps[#lamps + 1] = d.group {x = (i - 4) * 390 + 195, scale = 0.42, city.lamp()} end
    local view = {
        city.sky(), city.moon(720, -350, 92),
        city.cloud(860, -280, 1.1, 0.7), city.cloud(-820, -400, 1.3, 0.35), city.cloud(-200, -130, 1.5, 0.3), city.cloud(180, -590, 1.2, 0.25),
        d.at(0, 230, city.skyline(3, 270, "#6a4c8c", 1)), mist(0, 210, 1700, 190, "#f0a088", 0.5),
        d.at(-770, QUAY - 10, city.clockTower()),
        d.at(0, 330, city.skyline(12, 270, "#3e3272", 5)), mist(0, 330, 1700, 170, "#c07a98", 0.45),
        d.at(0, QUAY, {
            city.street(5), city.river(),
            lamps,
        }),
        mist(-700, 470, 800, 60, "#b7a3dc", 0.25), mist(620, 520, 900, 70, "#b7a3dc", 0.2),
        d.fill(d.rect(LEFT, TOP, WIDTH, HEIGHT), shade()),
    }
    LEFT, WIDTH = -usual / 2, usual
    return view
end

--- What a view as wide as `city.night(width)` sees `height` further up, above its top edge, which this draws at y 0: the
--- sky going on darker, with its stars, a drift of the stars' haze and thin clouds.
function city.above(width, height)
    local roll = dice(53)
    local usual = city.size[1]
    LEFT, WIDTH = -(width or usual) / 2, width or usual
    local left, right = math.max(LEFT, -1280), math.min(-LEFT, 1280)
    local function upTo(low, high) return roll(TOP - height * high, TOP - height * low) end
    local area = (right - left) * height / (usual * 660)
    local sky = {
        d.fill(d.rect(LEFT, TOP - height, WIDTH, height + 1), d.linear {"#07061c", {0.55, "#0a0a2a"}, "#0b0a26"}),
        d.fill(d.rect(LEFT, TOP - height, WIDTH, height + 1), shade()),
        d.group {x = -120, y = TOP - height * 0.55, rotate = -18, {
            mist(0, 0, 1500, 300, "#4a3f8c", 0.26), mist(-260, 30, 900, 140, "#8f74c8", 0.12), mist(380, -40, 700, 110, "#c07a98", 0.08),
        }},
        times(math.floor(190 * area), function() return d.fill(d.circle(roll(left, right), upTo(0, 1), roll(0.8, 2.4)), c.cream, roll(0.2, 0.75)) end),
        times(math.floor(14 * area), function() return d.sparkle(roll(left, right), upTo(0.05, 1), roll(6, 12), c.lamplight) end),
        city.cloud(-520, TOP - height * 0.22, 1.4, 0.22), city.cloud(560, TOP - height * 0.4, 1.1, 0.16),
        city.cloud(-180, TOP - height * 0.78, 1.6, 0.12),
        -- Low wisps, which thin out before the view's top edge.
        mist(-300, TOP - 190, 1100, 140, "#453a80", 0.4), mist(520, TOP - 330, 800, 120, "#5f4f98", 0.22),
    }
    LEFT, WIDTH = -usual / 2, usual
    return d.at(0, -TOP, sky)
end

--- What such a view sees `height` further down, below its bottom edge, which this draws at y 0: the river going on
--- towards the onlooker, with the lamps' light on its ripples.
function city.below(width, height)
    local roll = dice(71)
    local usual = city.size[1]
    LEFT, WIDTH = -(width or usual) / 2, width or usual
    local left, right = math.max(LEFT, -1280), math.min(-LEFT, 1280)
    local bottom = HEIGHT / 2
    local water = {
        d.fill(d.rect(LEFT, bottom - 1, WIDTH, height + 1), d.linear {"#0d0c26", {0.4, "#0c0b2c"}, "#08081e"}),
        d.fill(d.rect(LEFT, bottom - 1, WIDTH, height + 1), shade()),
        mist(-420, bottom + height * 0.3, 900, 80, "#3d2f66", 0.5), mist(480, bottom + height * 0.62, 1000, 90, "#3d2f66", 0.4),
        -- The moon's path on the water, from where the quay's shadow ends.
        mist(720, bottom + height * 0.47, 240, height * 0.46, "#c9b8ff", 0.2),
        times(60, function()
            local y = roll(0.04, 0.9)
            return d.fill(d.ellipse(720 + roll(-150, 150) * (0.5 + y), bottom + y * height, roll(14, 46), 2.4), c.lamplight, roll(0.1, 0.35))
        end),
        times(math.floor(120 * (right - left) * height / (usual * 1000)), function()
            local y = roll(0, 1)
            local color = pick(roll, {c.amber, c.lamplight, "#9c8ce0", "#9c8ce0"})
            return d.fill(d.ellipse(roll(left, right), bottom + y * height, roll(16, 70) * (1 + y), 2 + 2 * y), color, roll(0.08, 0.3) * (1 - 0.6 * y))
        end),
    }
    LEFT, WIDTH = -usual / 2, usual
    return d.at(0, -bottom, water)
end

return strict(city, "part of the city")
