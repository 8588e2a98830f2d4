-- The game's colours, and how to lighten and darken them without turning them grey.
local palette = {
    -- The night
    midnight = "#0b0a20", indigo = "#2c2f66", dusk = "#6b4a7e", ink = "#241a33",
    -- Lamplight and paper
    amber = "#ffb84d", lamplight = "#ffe29a", cream = "#fff6de", parchment = "#f0dcae", tan = "#dfc287", sepia = "#7a4a22",
    -- Materials
    brass = "#d9a441", gold = "#ffc226", wood = "#b97d42", walnut = "#6d4126", iron = "#565a7c", silver = "#b9c0d6",
    -- Roles: plum for titles, green for the one main action, teal for the rest, red for alarm
    plum = "#732f6c", green = "#55bd49", teal = "#23968f", red = "#ee3148", grey = "#8d8a9c",
    orange = "#f07f2e", blue = "#2f6df5", violet = "#a94bf0", aqua = "#3fdbe8", pink = "#f3a5a0", white = "#ffffff",
}

local function channels(color)
    local r, g, b = tostring(color):match("^#(%x%x)(%x%x)(%x%x)$")
    if not r then
        error("expected a colour such as \"#d9a441\", got " .. tostring(color))
    end
    return tonumber(r, 16), tonumber(g, 16), tonumber(b, 16)
end

--- The colour `amount` (0 to 1) of the way from `from` to `to`.
function palette.mix(from, to, amount)
    local r1, g1, b1 = channels(from)
    local r2, g2, b2 = channels(to)
    local function between(a, b) return math.floor(a + (b - a) * amount + 0.5) end
    return ("#%02x%02x%02x"):format(between(r1, r2), between(g1, g2), between(b1, b2))
end

--- Brighter first, and then towards warm lamplight.
function palette.light(color, amount)
    amount = amount or 0.35
    local bright = map({channels(color)}, function(channel) return math.floor(math.min(255, channel * (1 + amount * 0.8))) end)
    return palette.mix(("#%02x%02x%02x"):format(table.unpack(bright)), "#fffbe8", amount ^ 1.4)
end

--- Towards the plum of the night.
function palette.dark(color, amount) return palette.mix(color, "#25102e", amount or 0.3) end

--- The dark tinted outline of a thing of this colour.
function palette.outline(color) return palette.dark(palette.mix(color, "#000000", 0.55), 0.5) end

--- "#rrggbbaa", for gradient stops and for the colours of templates.
function palette.alpha(color, opacity) return ("%s%02x"):format(color:sub(1, 7), math.floor(opacity * 255 + 0.5)) end

return strict(palette, "colour")
