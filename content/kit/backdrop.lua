-- The picture behind a level: the roofs of Emberwick at night, quiet in the middle where the board lies.
-- A location declares its own with one line in its folder, and may change the mood or add to it:
--
--   require "kit.backdrop" ("0001_Market", {sky = {"#101a38", "#27506e", "#7a6a7e"}, seed = 3, foreground = stalls})
local c = require "kit.palette"
local d = require "kit.draw"

local WIDTH, HEIGHT = 1920, 1080

-- The moon is no part of the picture, which is cut at its sides or its top and bottom as the screen's shape changes:
-- the level's scene keeps it by the screen's upper right corner, clear of the counters of the top bar.
local backdrop = {}

function backdrop.cloud(x, y, scale, color)
    return d.group {x = x, y = y, scale = scale, opacity = 0.4, d.fill("M-190 20Q-170-12-110-6Q-90-52-24-38Q20-70 70-26Q130-34 146 0Q190 2 200 20Z", d.linear {c.light(color, 0.35), c.alpha(color, 0)})}
end

--- The moon with its light about (x, y), and the cloud that drifts across its foot in the colour given.
function backdrop.moon(x, y, cloudColor)
    return {
        d.glow(x, y, 300, c.lamplight, 0.36), d.fill(d.circle(x, y, 66), d.radial({"#fffbe8", "#f3e2b0", "#d9c08e"}, 0.38, 0.34, 0.75)),
        d.fill(d.circle(x - 22, y - 16, 13) .. d.circle(x + 22, y + 24, 9) .. d.circle(x + 26, y - 22, 6) .. d.circle(x - 14, y + 32, 5), "#c9ad78", 0.45),
        backdrop.cloud(x - 80, y + 80, 1.1, cloudColor),
    }
end

local function stars()
    return times(110, function(i)
        local x, y = math.random(WIDTH), math.random(560)
        return i % 12 == 0 and d.sparkle(x, y, math.random(5, 9), c.cream) or d.fill(d.circle(x, y, 0.7 + math.random() * 1.2), c.cream, 0.9 - y / 700)
    end)
end

local function window(x, y, size, isLit, wall)
    local pane = ("M%s %sv%sa%s %s 0 0 1 %s 0v%sZ"):format(x - size / 2, y + size, -size, size / 2, size / 2, size, size)
    return {
        isLit and d.glow(x, y + size / 3, size * 2.1, c.amber, 0.4), d.fill(pane, isLit and d.linear {c.lamplight, "#f29b3a"} or c.dark(wall, 0.35)),
        d.stroke(d.line {x, y - size / 2, x, y + size} .. d.line {x - size / 2, y + size / 5, x + size / 2, y + size / 5}, wall, size / 10),
    }
end

local function house(x, top, width, wall, size, litShare)
    local rise, middle = width * (0.3 + math.random() * 0.25), x + width / 2
    local ridge = math.random(3) == 1 and width * 0.28 or 0
    local roof = d.polygon {x - 8, top, middle - ridge, top - rise, middle + ridge, top - rise, x + width + 8, top}
    local columns = math.floor(width / (size * 2.3))
    return {
        d.fill(d.rect(x + width * 0.7, top - rise - 8, size, rise), c.dark(wall, 0.2)), d.fill(d.rect(x + width * 0.7 - 3, top - rise - 12, size + 6, 7), wall),
        d.fill(d.rect(x, top, width, HEIGHT - top), d.linear({wall, c.dark(wall, 0.22)}, 0)),
        d.fill(roof, c.dark(wall, 0.28)), d.stroke(d.line {middle + ridge, top - rise, x + width + 8, top}, c.lamplight, 2, 0.2),
        times(4 * columns, function(i)
            local column, row = (i - 1) % columns, math.floor((i - 1) / columns)
            return window(x + width * (column + 0.5) / columns, top + size * (1.7 + 3 * row), size, math.random() < litShare, wall)
        end),
    }
end

local function street(top, wall, size, litShare)
    local houses, x = {}, -40
    while x < WIDTH do
        local width = size * math.random(6, 9)
        houses[#houses + 1] = house(x, top + math.random(-3 * size, 2 * size), width, wall, size, litShare)
        x = x + width + 4
    end
    return houses
end

local function clockTower(x, top, wall)
    return {
        d.fill(d.polygon {x - 44, HEIGHT, x - 44, top + 120, x - 56, top + 110, x - 56, top, x - 64, top, x - 20, top - 70, x, top - 170, x + 20, top - 70, x + 64, top, x + 56, top, x + 56, top + 110, x + 44, top + 120, x + 44, HEIGHT}, wall),
        d.glow(x, top + 54, 100, c.amber, 0.5), d.fill(d.circle(x, top + 54, 34), c.lamplight, 0.8), d.stroke(d.line {x - 13, top + 40, x, top + 54, x + 3, top + 28}, wall, 4),
    }
end

local function gasLamp(x, y)
    local iron = "#17122b"
    return d.at(x, y, {
        d.glow(0, 0, 230, c.amber, 0.7), d.stroke("M0 40V400M-30 78H30", iron, 11), d.fill("M-30-34H30L19 36H-19Z", d.radial {c.white, c.lamplight, c.amber}),
        d.stroke("M-30-34H30L19 36H-19ZM0-34V36", iron, 5), d.fill("M-42-32L-10-62L0-82L10-62L42-32Z", iron),
    })
end

local function mist(top, color, opacity) return d.fill(d.rect(0, top, WIDTH, HEIGHT - top), d.linear {c.alpha(color, 0), c.alpha(color, opacity)}) end

--- Options: `sky` (three colours, from the zenith down), `seed`, and `foreground` (a drawing, from the upper left).
return setmetatable(backdrop, {__call = function(_, locationUid, options)
    options = options or {}
    local sky = options.sky or {"#0e0e30", "#2f3070", "#8a5484"}
    local far = c.mix(sky[2], sky[3], 0.35)
    math.randomseed(options.seed or 7)
    return sprite("/Gameplay/Backgrounds/" .. locationUid, {WIDTH, HEIGHT, corner = true}, {
        d.fill(d.rect(0, 0, WIDTH, HEIGHT), d.linear {sky[1], {0.42, sky[2]}, {0.75, sky[3]}, sky[3]}),
        stars(), backdrop.cloud(330, 210, 1.5, sky[3]), backdrop.cloud(1050, 110, 1.2, sky[3]),
        clockTower(440, 470, c.dark(far, 0.4)), street(640, far, 14, 0.16), mist(520, sky[3], 0.85),
        street(770, c.dark(far, 0.38), 20, 0.3), mist(700, sky[3], 0.5),
        street(950, c.dark(far, 0.68), 28, 0.45), gasLamp(1830, 850), gasLamp(70, 800), mist(900, c.midnight, 0.5),
        options.foreground or false,
    })
end})
