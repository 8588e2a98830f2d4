-- The icons that every screen shares, each on 128 x 128.
local c = require "kit.palette"
local d = require "kit.draw"

local function icon(name, drawing) sprite(name, {128, 128}, d.at(0, -2, d.shadow(drawing, 2.5))) end

local GOLD_LINE = "#5f3512"

local paw = d.blob {0, -2, 11, 5, 18, 17, 11, 24, 0, 21, -11, 24, -18, 17, -11, 5}
    .. d.ellipse(-8.5, -17, 6.5, 8.5) .. d.ellipse(8.5, -17, 6.5, 8.5) .. d.ellipse(-21, -4, 5.5, 7.5) .. d.ellipse(21, -4, 5.5, 7.5)

icon("Coin", {
    d.solid(d.circle(0, 3, 50), "#c27a16", {outline = GOLD_LINE, bevel = 0}),
    d.solid(d.circle(0, -1, 49), c.gold, {paint = d.linear({"#fff0a0", "#ffc226", "#e8961e"}, 65), line = 0, bevel = 3}),
    d.fill(d.circle(0, -1, 38), d.linear({"#e9991c", "#ffd54f"}, 65)),
    d.crescent(d.circle(0, -1, 38), 2, 3, "#a8620f", 0.75),
    d.at(1, 1.5, d.fill(paw, "#b56c10")),
    d.at(0, -1.5, d.fill(paw, d.linear {"#fff7c4", "#ffdc62"})),
    d.sparkle(-30, -32, 13),
})

local star = d.star(0, 4, 5, 62, 31, 9)

local function starFacets()
    local points = d.around(0, 4, 10, {62, 31})
    return times(5, function(tip)
        local i = 4 * tip - 3
        return d.fill(d.polygon {0, 4, points[i], points[i + 1], points[i + 2], points[i + 3]}, "#d9760f", 0.4)
    end)
end

icon("Star", {
    d.solid(star, c.gold, {paint = d.linear({"#fff3a6", "#ffcd33", "#f7a623"}, 70), outline = GOLD_LINE, inside = starFacets(), bevel = 3}),
    d.sparkle(-14, -12, 12),
})
sprite("StarEmpty", {128, 128}, d.at(0, -2, {d.stroke(star, "#a87838", 6), d.fill(star, "#d3b377"), d.inset(star, 8, c.sepia)}))

local heart = "M0 50C-22 34-53 12-53-16C-53-35-40-45-26-45C-14-45-5-39 0-28C5-39 14-45 26-45C40-45 53-35 53-16C53 12 22 34 0 50Z"
local function heartOf(color)
    local paint = d.radial({c.mix(color, c.white, 0.35), {0.45, color}, c.dark(color, 0.35)}, 0.33, 0.25, 0.85)
    return {d.solid(heart, color, {paint = paint}), d.gleam(-30, -25, 14, 8), d.gleam(22, -31, 7, 4, -20, 0.5)}
end

icon("Heart", heartOf(c.red))
icon("HeartEmpty", heartOf(c.grey))

icon("Clock", {
    d.rod(d.circle(0, -46, 8), c.brass, 4, 3),
    d.brassFrame(0, 8, 92, 92, 46, 9, function(face) return {d.fill(face, c.cream), d.inset(face, 5, c.sepia)} end),
    d.at(0, 8, {d.rosette(12, d.stroke("M0-31V-27", c.sepia, 2.5)), d.stroke("M0-21V0L15 9", c.plum, 5.5), d.rivet(0, 0, 4)}),
})

icon("Lock", {
    d.rod("M-23-4V-22A23 23 0 0 1 23-22V-4", c.silver, 12),
    d.brassPlate(d.box(0, 20, 82, 62, 14)),
    d.fill("M-4 20A9 9 0 1 1 4 20L7 37H-7Z", "#3a2410"),
})

local function cog()
    local points = {}
    for tooth = 0, 7 do
        for _, corner in ipairs {{38, -15}, {52, -9}, {52, 9}, {38, 15}} do
            local i = #points
            points[i + 1], points[i + 2] = d.polar(corner[1], 45 * tooth + corner[2])
        end
    end
    return d.polygon(points, 3) .. d.circle(0, 0, 16)
end

icon("Gear", d.brassPlate(cog()))
icon("Check", d.solid(d.polygon({-48, 4, -30, -14, -12, 6, 32, -44, 51, -27, -11, 44}, 6), c.green))
icon("Cross", d.group {rotate = 45, d.solid(d.polygon({
    -13, -52, 13, -52, 13, -13, 52, -13, 52, 13, 13, 13, 13, 52, -13, 52, -13, 13, -52, 13, -52, -13, -13, -13,
}, 6), c.red)})
icon("Arrow", d.brassPlate(d.polygon({-48, -18, 0, -18, 0, -46, 54, 0, 0, 46, 0, 18, -48, 18}, 7)))
icon("Infinity", d.rod("M0 0C12-26 46-26 46 0S12 26 0 0S-46-26-46 0S-12 26 0 0Z", c.cream, 12))

icon("Magnifier", {
    d.rod("M20 20L44 44", c.walnut, 16),
    d.rod("M14 14L22 22", c.brass, 14),
    d.brassFrame(-12, -12, 78, 78, 39, 9, function(lens)
        return {d.fill(lens, d.linear({"#e2fbff", "#6cc3dd"}, 55)), d.inset(lens, 5), d.stroke(d.arc(-12, -12, 20, 190, 260), c.white, 5)}
    end),
})
