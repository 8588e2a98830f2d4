-- Calverin's study at 9 Candle Lane.
local c = require "kit.palette"
local cast = require "kit.cast"
local d = require "kit.draw"
local iso = require "kit.iso"
local location = require "kit.location"
local m = require "kit.motion"

local block, thing, point = iso.block, location.thing, location.point

local function standing(name, size, drawing) return iso.sprite(name, size, {iso.shadow(size), drawing}) end

local function at(x, y, z, drawing)
    local right, down = iso.point(x, y, z)
    return d.at(right, down, drawing)
end

local function boards(name, color)
    return iso.tile(name, {
        d.fill(d.rect(-8, -8, 80, 80), color),
        d.stroke("M-8 0H72M-8 21H72M-8 43H72M-8 64H72M20 0V21M46 21V43M8 43V64", c.dark(color, 0.4), 1.5, 0.7),
    })
end

local wallpaper = iso.wall("Wall", 1, 4, {
    d.fill(d.rect(-8, -280, 80, 300), c.mix(c.plum, c.indigo, 0.45)),
    d.stroke("M16-260V0M48-260V0", c.dusk, 9, 0.4),
    d.fill(d.rect(-8, -78, 80, 100), c.walnut),
    d.stroke(d.rect(10, -62, 44, 44, 3), c.dark(c.walnut), 3),
    d.stroke("M-8-78H72M-8-4H72M-8-252H72", c.wood, 8),
})

local function tableOf(size, color)
    local legs = map({{1, 1}, {0, 1}, {1, 0}, {0, 0}}, function(corner)
        return block({0.05 + corner[1] * (size[1] - 0.25), 0.05 + corner[2] * (size[2] - 0.25)}, {0.15, 0.15, 0.85}, c.dark(color, 0.2))
    end)
    return {legs, block({0, 0, 0.85}, {size[1], size[2], 0.15}, color)}
end

local function armchairOf(_, color)
    return {
        block({1, 0}, {0.3, 1.3, 1.7}, color), block({0, 1.05}, {1, 0.25, 1}, color),
        block({0, 0.25}, {1, 0.8, 0.65}, c.light(color, 0.2)), block({0, 0}, {1, 0.25, 1}, color),
    }
end

local function cageOf(size, color)
    local bars = "M-30 0V-40C-30-84 30-84 30-40V0M-15 4V-40Q-15-70 0-73Q15-70 15-40V4M0 6V-84M-30-36Q0-24 30-36"
    return {tableOf(size, c.walnut), at(0.4, 0.4, 1.05, {d.solid(d.ellipse(0, 0, 33, 13), color, {line = 2}), d.rod(bars, color, 3, 1.5)})}
end

--- A shabby default look, and a variant in each of three colours.
local function customizable(spec, draw, colors)
    local name, size = spec[1], spec.size
    local variants = times(3, function(index) return standing(name .. index, size, draw(size, colors[index])) end)
    return thing(merge(spec, {look = standing(name, size, draw(size, c.dark(c.grey, 0.2))), variants = variants}))
end

local HEARTH, SHELVES, HUNG, SMALL = {0.7, 2.4, 2}, {2.2, 0.6, 3}, {2, 0.1, 1.8}, {0.8, 0.8, 1.6}
local BOARD, HEAP, SLIPPER = {0.1, 2, 1.4}, {1.2, 1.2, 0.4}, {0.6, 0.4, 0.3}

local hearth = standing("Hearth", HEARTH, {
    block({0.1, 0.1}, {0.6, 2.2, 1.8}, c.mix(c.red, c.sepia, 0.7)), block({0, 0, 1.8}, {0.7, 2.4, 0.2}, c.walnut),
    iso.left({0.1, 1.2}, {d.solid("M-42 0V-50C-42-98 42-98 42-50V0Z", c.ink, {line = 2}), d.rod("M-26-7L24-13M-22-15L26-6", c.walnut, 9, 2)}),
})
sprite("Flame", {80, 140}, d.solid("M0 0C-34 0-26-30-14-42Q-10-28-4-62C16-46 40-2 0 0Z", c.amber, {line = 0, inside = d.glow(0, -8, 26, c.cream)}))
local fire = {
    {"hearth", sprite = hearth},
    {"flame", sprite = "Flame", x = -70, y = 54}, {"glow", sprite = "Kit/Glow", x = -70, y = 70, color = c.orange, additive = true},
    animations = {Idle = {flame = m.breathe {time = 0.8, amount = 0.15}, glow = m.glimmer {time = 0.8}}},
}

local BINDINGS = {c.teal, c.plum, c.brass, c.red, c.indigo}
local books = times(4, function(shelf)
    return {d.fill(d.rect(8, -shelf * 45, 125, 38), c.ink), times(9, function(book)
        local height = math.random(26, 36)
        return d.solid(d.rect(book * 13.5 - 3, 38 - shelf * 45 - height, 11, height, 2), BINDINGS[math.random(#BINDINGS)], {line = 1, bevel = 1})
    end)}
end)

local function sheet(x, y, turn) return d.group {x = x, y = y, rotate = turn, d.solid(d.box(0, 0, 24, 32, 2), c.parchment, {line = 1, bevel = 1})} end

local function board(name, notes)
    return iso.sprite(name, BOARD, iso.left({0, 2}, {d.wood(d.rect(0, -90, 128, 90, 4), c.walnut), d.fill(d.rect(8, -82, 112, 74), c.wood), notes}))
end

local function slipper(name, inside)
    return standing(name, SLIPPER, at(0.3, 0.2, 0.1, {inside, d.solid("M-24 8C-30-10-4-20 2-8L24-12C32-2-14 22-24 8Z", c.red, {line = 2, bevel = 2})}))
end

location.scene("0000_CalverinApartment", {
    size = {11, 10},
    location.floor {boards("Boards", c.mix(c.wood, c.walnut, 0.4)), boards("DarkBoards", c.mix(c.wood, c.walnut, 0.5))},
    location.walls(wallpaper),

    thing {"Rug", at = {3, 2.5}, size = {5, 4.5, 0}, look = iso.sprite("Rug", {5, 4.5, 0}, iso.top({0, 0}, {
        d.solid(d.rect(0, -288, 320, 288, 14), c.dark(c.teal, 0.35), {line = 2}), d.stroke(d.rect(20, -268, 280, 248, 8), c.brass, 5),
        d.fill(d.star(160, -144, 8, 84, 52, 4), c.plum),
    }))},
    thing {"Fireplace", at = {10.3, 3.8}, size = HEARTH, tappable = true, states = {{"Cold", hearth}, {"Lit", fire}}},
    thing {"Bookcase", at = {8, 9.4}, size = SHELVES, tappable = true,
        look = standing("Bookcase", SHELVES, {block({0, 0}, SHELVES, c.walnut), iso.right({0, 0}, books)})},
    thing {"Window", at = {4.5, 9.9, 1.5}, size = HUNG, tappable = true, look = iso.sprite("Window", HUNG, iso.right({0, 0}, {
        d.wood(d.rect(0, -116, 128, 116, 5)), d.fill(d.rect(9, -107, 110, 98), d.linear({c.indigo, c.blue}, 90)),
        d.glow(92, -82, 30, c.cream), d.ball(92, -82, 11, c.cream, 0), d.rod("M64-107V-9M9-58H119", c.wood, 5, 1),
    }))},
    thing {"Door", at = {1, 9.9}, size = {1.4, 0.1, 3}, blocks = false, look = iso.sprite("Door", {1.4, 0.1, 3}, iso.right({0, 0}, {
        d.wood(d.rect(0, -192, 90, 192, 4), c.dark(c.teal)), d.stroke(d.rect(16, -174, 58, 70) .. d.rect(16, -82, 58, 62), c.ink, 3, 0.5), d.rivet(78, -92, 6),
    }))},
    thing {"EvidenceBoard", at = {10.9, 0.8, 1.6}, size = BOARD, states = {
        {"Empty", board("EmptyBoard", false)},
        {"Pinned", board("PinnedBoard", {sheet(30, -54, -8), sheet(66, -36, 5), sheet(100, -58, 10), d.stroke("M30-66L66-48L100-70", c.red, 2)})},
    }},
    thing {"Papers", at = {6.3, 8.3}, size = HEAP, states = {
        {"Mess", iso.sprite("StrewnPapers", HEAP, iso.top({0, 0}, times(9, function() return sheet(math.random(70), -math.random(70), math.random(180)) end)))},
        {"Tidied", iso.sprite("StackedPapers", HEAP, times(4, function(index) return block({0.4, 0.4, index * 0.1 - 0.1}, {0.5, 0.65, 0.1}, c.parchment) end))},
    }},
    thing {"Slipper", at = {9.2, 2.6}, size = SLIPPER, states = {
        {"Plain", slipper("Slipper", false)},
        {"Spoons", slipper("SlipperWithSpoons", times(3, function(index)
            return d.group {x = 8, rotate = index * 24 - 40, d.rod("M0 0V-24", c.silver, 2, 1), d.solid(d.ellipse(0, -28, 4, 6), c.silver, {line = 1, bevel = 1})}
        end))},
    }},
    thing {"Globe", at = {3.2, 8.9}, size = SMALL, tappable = true, look = standing("Globe", SMALL, at(0.4, 0.4, 0, {
        d.wood(d.ellipse(0, 0, 24, 11), c.walnut), d.rod("M0 0V-44" .. d.arc(0, -78, 35, -70, 110), c.brass, 5, 2),
        d.solid(d.circle(0, -78, 28), c.teal, {line = 2, inside = d.fill("M-24-96Q0-104-4-84T-12-60Q-30-76-24-96M10-86Q30-90 22-66T10-86", c.tan)}),
    }))},
    thing {"TeaTray", at = {9.6, 7.6}, size = SMALL, tappable = true, look = standing("TeaTray", SMALL, {tableOf(SMALL, c.wood), at(0.4, 0.4, 1, {
        d.solid(d.ellipse(0, 0, 30, 13), c.silver, {line = 1.5}), d.rod("M12-12L26-24M-12-22C-30-24-26-6-12-8", c.cream, 4, 1.5), d.ball(0, -15, 15, c.cream, 2),
    })})},
    customizable({"Armchair", at = {8.2, 6.2}, size = {1.3, 1.3, 1.7}}, armchairOf, {c.plum, c.teal, c.orange}),
    customizable({"Table", at = {4.8, 0.8}, size = {2.2, 1.3, 1}}, tableOf, {c.wood, c.teal, c.plum}),
    customizable({"Cage", at = {0.8, 5.2}, size = {0.8, 0.8, 2.3}}, cageOf, {c.gold, c.silver, c.aqua}),

    cast.everyone {at = {5, 5}},
    point {"Entrance", at = {1.5, 9}, facing = "SE"},
    point {"Centre", at = {5.5, 4.5}},
    point {"Talk_1", at = {4, 5.5}, facing = "E"},
    point {"Talk_2", at = {6, 3.5}, facing = "W"},
    point {"Talk_3", at = {6.5, 6}, facing = "S"},
    point {"Talk_4", at = {3.5, 3}, facing = "N"},
    point {"At_Fireplace", at = {9, 4.5}, facing = "NE"},
    point {"At_Bookcase", at = {8.5, 8.5}, facing = "NW"},
    point {"At_Window", at = {5, 9}, facing = "NW"},
    point {"At_EvidenceBoard", at = {10, 1.5}, facing = "NE"},
    point {"At_Papers", at = {6.5, 7.5}, facing = "NW"},
    point {"At_Slipper", at = {8, 2.5}, facing = "NE"},
    point {"At_Globe", at = {3.5, 8}, facing = "NW"},
    point {"At_TeaTray", at = {10, 6.5}, facing = "NW"},
    point {"At_Armchair", at = {7.5, 6.5}, facing = "NE"},
    point {"At_Table", at = {5.5, 2.5}, facing = "SE"},
    point {"At_Cage", at = {2, 5.5}, facing = "SW"},
    point {"tutorial_customization_point", at = {4, 2.5}, facing = "SE"},
    location.marker {"mission_action_4_1", at = {6, 1.5, 2}},
    location.marker {"mission_action_7_1", at = {9, 5, 2}},
})
