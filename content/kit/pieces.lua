-- The drawings of the board's pieces, for the board and for whatever shows them elsewhere. Each is centred on the
-- origin and fits a cell of 112 pixels, unless it says otherwise.
local c = require "kit.palette"
local d = require "kit.draw"

local pieces = {}

pieces.CELL = 112

-- Crystals ---------------------------------------------------------------------------------------------------------

pieces.colors = {Green = "#2fc457", Red = "#f2294a", Yellow = "#ffc226", Violet = "#b04bf5", Blue = "#2f6df5", Azure = "#3fe0ea"}

local CUTS = {
    Green = {-22, -46, 22, -46, 37, -31, 37, 31, 22, 46, -22, 46, -37, 31, -37, -31},
    Red = {-27, -39, 27, -39, 48, -14, 0, 46, -48, -14},
    Yellow = d.around(0, 4, 5, {49}),
    Violet = {-10, -44, 10, -44, 48, 26, 39, 41, -39, 41, -48, 26},
    Blue = d.around(0, 0, 10, {46}),
    Azure = {0, -50, 43, 0, 0, 50, -43, 0},
}

function pieces.crystal(name)
    local cut, color = CUTS[name], pieces.colors[name]
    local body = d.polygon(cut)
    return {
        d.gem(cut, color),
        d.clip(body, {d.glow(12, 24, 36, c.light(color, 0.5), 0.6), d.fill("M-60 8L8-60H22L-60 22Z", c.white, 0.16)}),
        d.crescent(body, 1.6, 2.2, c.white, 0.7),
        d.sparkle(name == "Violet" and -9 or -13, name == "Violet" and -10 or -17, 12),
    }
end

-- Combos -----------------------------------------------------------------------------------------------------------

--- Two noses, since it flies both ways along its row.
function pieces.rocket()
    local half = {
        d.solid("M4-14L12-36Q14-39 18-36L30-14Z", c.teal, {line = 3, bevel = 2}),
        d.solid("M4 14L12 36Q14 39 18 36L30 14Z", c.teal, {line = 3, bevel = 2}),
    }
    local stripes = times(4, function(i) return d.fill(d.polygon {i * 20 - 52, -22, i * 20 - 43, -22, i * 20 - 55, 22, i * 20 - 64, 22}, c.red) end)
    return {
        d.mirrored(half),
        d.solid(d.box(0, 0, 58, 36, 5), c.cream, {line = 3.5, outline = c.outline(c.red), inside = {stripes, d.fill(d.rect(-30, 8, 60, 12), c.ink, 0.22)}}),
        d.mirrored(d.solid("M27-21Q44-15 52 0Q44 15 27 21Z", c.red, {line = 3.5, bevel = 3})),
        d.mirrored(d.brassPlate(d.box(26, 0, 7, 44, 3), {line = 2, bevel = 1.5})),
        d.stroke("M-18-11H18", c.white, 3.5, 0.7),
    }
end

function pieces.bomb()
    local ball = d.circle(-3, 7, 39)
    return {
        d.rod("M22-28Q28-44 38-39", c.tan, 4, 2.5),
        d.group {x = 19, y = -25, rotate = 36, d.brassPlate(d.box(0, 0, 24, 16, 4), {line = 3, bevel = 2})},
        d.ball(-3, 7, 39, "#45446b", 4),
        d.clip(ball, {d.rod("M-46 10Q-3 38 40 10", c.brass, 9, 2), d.rivet(-24, 20, 2.5), d.rivet(-3, 24, 2.5), d.rivet(18, 20, 2.5)}),
        d.crescent(ball, -3, -3, c.amber, 0.55),
    }
end

function pieces.dynamite()
    local function stick(x, y)
        return {
            d.solid(d.box(x, y, 24, 72, 8), c.red, {line = 3, paint = d.linear({c.light(c.red, 0.45), c.red, c.dark(c.red, 0.4)}, 0), bevel = 2}),
            d.solid(d.ellipse(x, y - 31, 10, 4.5), c.tan, {line = 1.5, bevel = 0}),
        }
    end
    local function strap(y) return d.solid(("M-38 %sQ0 %s 38 %sv11Q0 %s-38 %sZ"):format(y, y + 10, y, y + 21, y + 11), c.walnut, {line = 2.5, bevel = 2}) end
    return d.group {
        y = 6, rotate = 14, stick(-24, -2), stick(24, -2), stick(0, 3), strap(-17), strap(11),
        d.brassFrame(0, 21, 20, 19, 4, 4), d.rod("M0-29Q-2-48 20-47", c.tan, 4, 2.5),
    }
end

--- Splits the light into the colours of all six crystals.
function pieces.prism()
    local wedges = map({"Red", "Yellow", "Green", "Azure", "Blue", "Violet"}, function(name, i)
        local color = pieces.colors[name]
        return d.group {
            rotate = 60 * (i - 1),
            d.fill("M0 0L0-48L41.6-24Z", d.linear({c.light(color, 0.45), color, c.dark(color, 0.12)}, 120)),
            d.fill("M0 0L0-28L24.2-14Z", c.white, 0.42),
            d.stroke("M0 0V-48M0-28L24.2-14", c.white, 1.5, 0.7),
        }
    end)
    local rim = d.around(0, 0, 6, {47})
    return {
        d.stroke(d.polygon(rim), "#3a2410", 12), wedges, d.stroke(d.polygon(rim), d.brass, 6),
        times(6, function(i) return d.rivet(rim[2 * i - 1], rim[2 * i], 4) end),
        d.glow(0, 0, 26, c.white), d.sparkle(0, 0, 18),
    }
end

pieces.combos = {Line = pieces.rocket, Bomb = pieces.bomb, Dynamite = pieces.dynamite, Rainbow = pieces.prism}

-- Obstacles, by their health ---------------------------------------------------------------------------------------

local function corners(offset, drawing)
    return map({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, function(s) return d.group {x = s[1] * offset, y = s[2] * offset, drawing} end)
end

--- Bound with iron at 2.
function pieces.crate(health)
    local wood = health > 1 and "#96592f" or "#cb8f4e"
    local planks = times(4, function(i) return d.wood(d.box(i * 20 - 50, 0, 19, 84, 1), c.dark(wood, 0.22), {line = 1.5, bevel = 1.5}) end)
    local function brace(angle) return d.group {rotate = angle, d.wood(d.box(0, 0, 112, 16, 1), wood, {line = 2, bevel = 2})} end
    local plate = d.solid("M-51-51H-20V-37H-37V-20H-51Z", "#8d94b3", {line = 2, bevel = 2})
    return {
        planks, d.inset(d.box(0, 0, 76, 76, 2), 7), health > 1 and brace(45), brace(-45),
        d.wood(d.box(0, 0, 100, 100, 6) .. d.box(0, 0, 72, 72, 2), wood, {line = 3, bevel = 3}),
        health > 1 and {d.rosette(4, plate), d.ball(0, 0, 9, "#8d94b3", 2)},
        corners(43, d.rivet(0, 0, 3.5)),
    }
end

function pieces.rock(health)
    local stone = health > 1 and "#77749a" or "#a09db8"
    local cut = health > 1 and {-30, -48, 18, -50, 47, -28, 50, 26, 32, 49, -28, 50, -49, 30, -50, -22}
        or {-26, -40, -2, -44, 6, -32, 26, -38, 45, -14, 47, 28, 28, 47, -26, 48, -46, 28, -45, -16}
    local moss = d.solid(d.blob {-44, -20, -32, -44, -4, -48, 8, -40, -8, -32, -20, -30, -28, -16}, "#5f9e55", {line = 1.5, bevel = 2})
    local cracks = "M6-32L-2-12L10 2L0 22L6 46M-2-12L-24-4L-32 12M10 2L32 8"
    return {
        d.gem(cut, stone, 0.66), d.grain(d.polygon(cut), c.ink, 0.45),
        d.fill(d.ellipse(18, 20, 5, 3) .. d.ellipse(-16, 24, 3, 2) .. d.ellipse(22, -12, 3, 2), c.ink, 0.3),
        health > 1 and moss or {d.at(1.5, 1.5, d.stroke(cracks, c.white, 2.5, 0.45)), d.stroke(cracks, c.outline(stone), 3.5)},
    }
end

--- A pane beneath the crystals: leaded and amber at 2, clear and cracked at 1.
function pieces.glass(health)
    local pane, tint = d.box(0, 0, 105, 105, 9), health > 1 and "#f0b6e6" or "#a9d4f5"
    local lead = "M0-52L52 0L0 52L-52 0ZM-52-52L52 52M52-52L-52 52"
    return {
        d.fill(pane, d.linear({c.light(tint, 0.5), tint, c.dark(tint, 0.25)}, 60), health > 1 and 0.74 or 0.46),
        d.clip(pane, {
            d.fill("M-60 10L10-60H34L-60 34ZM-60 46L46-60H54L-60 54Z", c.white, 0.3),
            health > 1 and d.stroke(lead, c.plum, 2.5, 0.5) or d.stroke("M52 22L36 30L30 52M36 30L24 18M-52-30L-38-34L-32-52", c.white, 1.8, 0.85),
        }),
        d.stroke(pane, c.light(tint, 0.7), health > 1 and 4.5 or 2.5, 0.95),
        health > 1 and corners(44, d.rivet(0, 0, 4)),
    }
end

function pieces.ice(health)
    local block, tint = d.box(0, 0, 104, 104, 15), "#a8e6ff"
    local snow = "M-52-36Q-54-54-36-54H36Q54-54 52-36Q46-28 41-36L36-16L30-36Q20-30 12-37L6-24L0-37Q-12-28-22-37L-30-12L-37-36Q-46-28-52-36Z"
    local flake = d.rosette(6, d.stroke("M0 0V-13M-4-11L0-7L4-11", c.white, 2))
    return {
        d.fill(block, d.linear({"#ecfbff", tint, "#5aa9e6"}, 60), 0.14 + 0.09 * health),
        d.inset(block, 3 + 3 * health, c.white, 0.8),
        d.clip(block, d.fill("M-60 14L14-60H32L-60 32ZM-10 60L60-10V0L0 60Z", c.white, 0.34)),
        d.stroke(block, "#2d6aa8", 5.5), d.stroke(block, "#e6f9ff", 3),
        health == 1 and d.stroke("M-52 8L-34 14L-26 32L-32 52M-26 32L-10 36M52-22L36-26L28-52", c.white, 2, 0.9),
        health > 1 and d.at(32, 32, flake),
        health > 2 and {d.at(-32, 30, flake), d.solid(snow, "#e4f6ff", {line = 1.5, bevel = 2, outline = "#2d6aa8"})},
    }
end

function pieces.link() return d.rod(d.box(0, 0, 21, 13, 6.5), c.silver, 4.5, 2) end

--- One run of links for each point of health; the third is padlocked.
function pieces.chain(health)
    local function run(angle, count)
        local function x(i) return (i - (count + 1) / 2) * 29 end
        return d.group {
            rotate = angle,
            times(count, function(i) return d.at(x(i), 0, pieces.link()) end),
            times(count - 1, function(i) return d.rod(d.line {x(i) + 7, 0, x(i) + 22, 0}, c.silver, 5, 2) end),
        }
    end
    local padlock = {
        d.rod("M-9 0V-9A9 9 0 0 1 9-9V0", c.silver, 4.5, 2), d.brassPlate(d.box(0, 9, 30, 24, 6), {line = 2.5, bevel = 2}),
        d.fill(d.circle(0, 7, 3.5), c.ink), d.stroke("M0 8V15", c.ink, 3),
    }
    return {health > 2 and d.group {scale = 0.95, run(0, 4)}, health > 1 and d.group {scale = 0.93, run(45, 5)}, d.group {scale = 0.93, run(-45, 5)}, health > 2 and padlock}
end

--- One ring of thread for each point of health, and the spider at home at 4.
function pieces.web(health)
    local threads = "M-52-52L52 52M52-52L-52 52M0-53V53M-53 0H53"
    for ring = 1, health do
        local radius = 62 - 12 * ring
        for spoke = 0, 7 do
            local x1, y1 = d.polar(radius, 45 * spoke)
            local x2, y2 = d.polar(radius * 0.78, 45 * spoke + 22.5)
            local x3, y3 = d.polar(radius, 45 * spoke + 45)
            threads = threads .. ("M%.1f %.1fQ%.1f %.1f %.1f %.1f"):format(x1, y1, x2, y2, x3, y3)
        end
    end
    local spider = {
        d.mirrored(d.stroke("M5-3L14-11L19-5M6 0L17-1L21 6M5 4L14 9L15 16", c.ink, 2.5)), d.ball(0, 0, 10, c.plum, 2),
        d.mirrored {d.fill(d.circle(3.8, 2, 3.2), c.white), d.fill(d.circle(3.4, 2.6, 1.5), c.ink)},
    }
    return {
        d.fill(d.star(0, 0, 8, 54, 44), "#e9e4f7", 0.05 * health),
        d.stroke(threads, c.ink, 4.6, 0.55), d.stroke(threads, "#f6f2ff", 2.2), health > 3 and d.at(27, -27, spider),
    }
end

-- Things to collect ------------------------------------------------------------------------------------------------

function pieces.button()
    local horn, well = "#f08a4b", d.circle(0, 0, 30)
    return {
        d.solid(d.circle(0, 0, 43), horn), d.fill(well, d.linear {c.dark(horn, 0.25), c.light(horn, 0.2)}), d.inset(well, 6, c.outline(horn)),
        d.stroke(well, c.dark(horn, 0.5), 2), corners(11, d.fill(d.circle(0, 0, 6), c.outline(horn))),
        d.rod("M-11-11L11 11", c.cream, 4.5, 1.2), d.rod("M11-11L-11 11", c.cream, 4.5, 1.2), d.stroke(d.arc(0, 0, 37, 200, 255), c.white, 3.5, 0.8),
    }
end

function pieces.key()
    local lobe = d.brassPlate(d.circle(0, -15, 12) .. d.circle(0, -15, 5), {line = 3, bevel = 2})
    return d.group {
        rotate = -40,
        d.brassPlate("M0 28H23V37H15V43H23V52H0Z", {line = 3, bevel = 2}), d.rod("M0-10V53", c.gold, 10, 3),
        d.brassPlate(d.box(0, 4, 22, 8, 4), {line = 2.5, bevel = 1.5}),
        d.at(0, -28, {d.rosette(4, lobe), d.group {scale = 0.27, d.gem(CUTS.Blue, c.red)}}),
    }
end

--- A golden owl on a plinth, one cell wide and two high.
function pieces.statuette()
    local gold = "#f2b632"
    local function feather(x, y) return d.stroke(("M%s %sq7 11 14 0"):format(x - 7, y), c.dark(gold, 0.4), 2.5) end
    return {
        d.solid(d.box(0, 92, 88, 20, 5), c.teal, {line = 3}), d.brassPlate(d.box(0, 76, 68, 13, 4), {line = 3}),
        d.solid("M0-44C52-44 50 66 0 68C-50 66-52-44 0-44Z", gold, {inside = {
            d.fill(d.ellipse(0, 20, 23, 42), c.light(gold, 0.5)), feather(-8, -4), feather(8, -4), feather(0, 12), feather(-8, 28), feather(8, 28), feather(0, 44),
        }}),
        d.mirrored {
            d.solid("M30-26C52-10 50 38 30 60C20 34 18 0 30-26Z", c.dark(gold, 0.14), {line = 3, bevel = 3}),
            d.rod("M9 63V70", gold, 5, 2), d.rod("M17 62V70", gold, 5, 2),
        },
        d.solid("M0-86Q18-88 40-100Q38-88 42-68C48-32 24-22 0-22C-24-22-48-32-42-68Q-38-88-40-100Q-18-88 0-86Z", gold),
        map({-18, 18}, function(x)
            return {d.solid(d.circle(x, -57, 16), c.lamplight, {line = 2, bevel = 0}), d.ball(x, -57, 9, "#1fa56b", 2), d.fill(d.circle(x, -57, 4), c.ink)}
        end),
        d.solid("M-7-48Q0-55 7-48L0-32Z", c.orange, {line = 2, bevel = 1.5}), d.sparkle(-30, -80, 10),
    }
end

return strict(pieces, "piece")
