-- The things that the story is about, seen from the front for mission icons and comics. Each fills about 200 pixels
-- round the origin.
local c = require "kit.palette"
local d = require "kit.draw"
local f = require "kit.furniture"

local props = {}

function props.fire()
    local flame = "M0 60C-70 60-62-4-34-30Q-28 0-10-92C30-56 84 56 0 60Z"
    return {
        d.glow(0, 10, 110, c.orange, 0.6), d.solid(flame, c.orange, {paint = d.linear({c.red, c.orange, c.gold}, 90)}),
        d.group {y = 26, scale = 0.55, d.fill(flame, d.linear({c.gold, c.cream}, 90))}, d.mirrored(d.rod("M-66 82L60 60", c.walnut, 24)),
    }
end

-- A sheet of paper, outlined so that it stands out on the pale disc of a mission icon.
local function sheet(turn, content)
    local page = d.box(0, 0, 124, 160, 5)
    return d.group {rotate = turn, d.stroke(page, c.outline(c.parchment), 8), d.parchment(page), content}
end

function props.papers() return {sheet(-16), sheet(13), sheet(-2, d.stroke("M-40-50H20M-40-22H40M-40 2H40M-40 26H34M-40 50H0", c.sepia, 7))} end

--- `isAdvertisement` swaps the front page's picture for a boxed question mark.
function props.newspaper(isAdvertisement)
    return d.group {
        rotate = -6, d.parchment(d.box(0, 0, 184, 150, 5)), d.stroke("M-70-52H70", c.ink, 16), d.stroke("M14-18H72M14 2H72M14 22H72M14 42H56", c.sepia, 6, 0.7),
        d.solid(d.box(-36, 14, 72, 76, 3), isAdvertisement and c.cream or c.dusk, {line = 2, bevel = 0}),
        isAdvertisement and d.text(-36, 38, "?", {size = 70, color = c.red}) or d.at(-32, 46, f.nightingale()),
    }
end

function props.slipper()
    local spoons = times(3, function(index)
        return d.group {x = 44, y = 20, rotate = index * 22 - 44, d.rod("M0 0V-70", c.silver, 7, 2), d.solid(d.ellipse(0, -86, 13, 20), c.silver, {line = 2})}
    end)
    return {spoons, d.solid("M-92 56C-96 0-20-14 4 16H84Q96 40 84 60Z", c.red), d.rod("M-90 62H86", c.tan, 12), d.ball(-34, 4, 17, c.gold)}
end

function props.nightingale() return d.group {x = 4, y = 66, scale = 2.2, f.nightingale()} end

function props.cage(tenant)
    local bars = "M-66 76V-10C-66-100 66-100 66-10V76M-34 76V-10Q-34-70 0-78Q34-70 34-10V76M-66-4H66"
    return {tenant and d.at(0, 68, f.nightingale()), d.rod(bars, c.gold, 6, 2), d.rod(d.circle(0, -90, 11), c.gold, 5, 2), d.brassPlate(d.box(0, 82, 160, 22, 8))}
end

function props.table()
    return {d.mirrored(d.wood("M52-8H76L68 84H56Z", c.walnut)), d.group {x = -30, y = -54, scale = 0.45, props.papers()}, f.cog(46, -42, 20, c.brass), d.wood(d.box(0, -8, 190, 26, 7))}
end

function props.door()
    return {d.wood("M-60 92V-32A60 60 0 0 1 60-32V92Z", c.dark(c.red, 0.2)), f.clockFace(0, -28, 36), d.rivet(40, 36, 8)}
end

function props.brokenWindow()
    return {
        d.wood(d.box(0, 0, 164, 150, 8)), d.fill(d.box(0, 0, 136, 122), d.linear({c.aqua, c.blue}, 60)),
        d.fill("M-50-44L-12-26L8-56L22-20L62-26L34 6L52 48L8 28L-22 54L-24 16L-60 4L-32-14Z", c.midnight), d.sparkle(48, -44, 14), d.wood(d.box(0, 80, 192, 18, 5), c.walnut),
    }
end

function props.tallClock()
    return {
        d.wood(d.box(0, 24, 72, 130, 4), c.walnut), d.fill(d.box(0, 28, 44, 88, 12), c.ink), d.rod("M0-12V48", c.brass, 4, 1), d.ball(0, 52, 13, c.gold, 2),
        d.wood(d.box(0, 88, 96, 18, 4), c.walnut), d.wood("M-48-20V-78L0-100L48-78V-20Z", c.walnut), f.clockFace(0, -56, 32),
    }
end

function props.evidenceBoard()
    local notes = {{-52, -22, -8}, {4, 22, 6}, {54, -24, 10}}
    return {
        d.wood(d.box(0, 0, 192, 148, 8), c.walnut), d.fill(d.box(0, 0, 168, 124), c.wood),
        map(notes, function(note) return d.group {x = note[1], y = note[2], scale = 0.36, sheet(note[3])} end),
        d.stroke("M-52-42L4 2L54-44", c.red, 4), map(notes, function(note) return d.ball(note[1], note[2] - 20, 6, c.red, 1.5) end),
    }
end

function props.fur()
    return {
        d.rod("M36 36L82 82", c.walnut, 20), d.fill(d.circle(-16, -16, 68), c.aqua, 0.35),
        d.solid("M-50 20Q-56-20-36-46Q-32-26-22-22Q-18-54 8-64Q0-36 6-24Q16-36 32-34Q6 34-50 20Z", c.orange),
        d.rod(d.circle(-16, -16, 70), c.brass, 13), d.stroke(d.arc(-16, -16, 52, 195, 245), c.white, 7, 0.8),
    }
end

function props.shards()
    local pieces = {"M-88 60L-40-70L-4 44Z", "M4 16L40-86L84 0Z", "M-10 84L34 30L86 70Z"}
    return {map(pieces, function(piece) return d.solid(piece, c.aqua) end), d.sparkle(-40, -60, 22), d.sparkle(70, 0, 16)}
end

function props.ladder()
    local rungs = times(5, function(index) return d.rod(("M-34 %dH34"):format(index * 32 - 96), c.wood, 10) end)
    return d.group {rotate = 14, rungs, d.mirrored(d.rod("M36-88V88", c.wood, 13))}
end

function props.teapot()
    return {
        d.rod("M-52-4C-104-20-100 56-48 48", c.cream, 12), d.solid("M48 50Q84 36 96-22H78Q70 8 50 8Z", c.cream),
        d.solid(d.ellipse(0, 24, 66, 54), c.cream, {inside = d.stroke("M-70 26Q0 50 70 26", c.teal, 16)}),
        d.solid("M-34-24Q0-58 34-24Z", c.teal), d.ball(0, -46, 9, c.gold), d.stroke("M86-38Q72-56 86-68T84-94", c.white, 6, 0.7),
    }
end

function props.fountain()
    return {
        d.mirrored(d.rod("M0-40C6-104 66-96 70 36", c.aqua, 8, 2)), d.solid(d.box(0, 10, 24, 100, 6), c.silver),
        d.solid("M-46-26H46Q40 6 0 6T-46-26Z", c.silver), d.solid("M-92 42H92Q86 88 40 88H-40Q-86 88-92 42Z", c.silver),
    }
end

function props.gavel()
    return {
        d.wood(d.box(-26, 76, 124, 24, 10), c.walnut),
        d.group {x = -22, y = -10, rotate = -22, d.rod("M0 0H110", c.wood, 16), d.wood(d.box(0, 0, 58, 108, 12)), d.brassPlate(d.box(0, -34, 64, 12, 3)), d.brassPlate(d.box(0, 34, 64, 12, 3))},
    }
end

function props.bunting()
    local flags = map({c.red, c.gold, c.teal}, function(color, index)
        return d.group {x = index * 62 - 124, y = index == 2 and -26 or -38, rotate = 36 - index * 18, d.solid("M-28 0H28L0 96Z", color)}
    end)
    return {flags, d.rod("M-94-52Q0 0 94-52", c.cream, 5, 2)}
end

function props.bandstand()
    return {
        d.mirrored({d.rod("M66-20V70M24-20V70", c.cream, 9)}), d.wood(d.box(0, 78, 180, 24, 5)),
        d.solid("M-94-16Q-30-34 0-84Q30-34 94-16Z", c.red, {inside = d.fill("M0-84L-30-14H30Z", c.cream)}), d.ball(0, -86, 9, c.gold),
    }
end

function props.clockTower()
    return {d.solid(d.box(0, 32, 104, 124, 4), c.dusk), d.solid("M-68-26L0-98L68-26Z", c.teal), f.clockFace(0, 24, 42, c.gold)}
end

return strict(props, "prop")
