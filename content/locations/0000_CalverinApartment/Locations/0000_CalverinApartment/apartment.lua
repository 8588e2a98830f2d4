-- Calverin's study at 9 Candle Lane.
local c = require "kit.palette"
local cast = require "kit.cast"
local d = require "kit.draw"
local f = require "kit.furniture"
local iso = require "kit.iso"
local location = require "kit.location"
local m = require "kit.motion"

local UID = "0000_CalverinApartment"
local block, thing, point, standing, at = iso.block, location.thing, location.point, f.standing, f.at

local wallpaper = iso.wall("Wall", 1, 4, {
    d.fill(d.rect(-8, -280, 80, 300), c.mix(c.plum, c.indigo, 0.45)),
    d.stroke("M16-260V0M48-260V0", c.dusk, 9, 0.4),
    times(4, function(index) return d.fill(d.star(32, -60 - index * 42, 4, 7, 3), c.brass, 0.35) end),
    d.fill(d.rect(-8, -78, 80, 100), c.walnut),
    d.stroke(d.rect(10, -62, 44, 44, 3), c.dark(c.walnut), 3),
    d.stroke("M-8-78H72M-8-4H72M-8-252H72", c.wood, 8),
})

local function shade(style, colors) return colors[style] or c.dark(c.grey, 0.2) end

local function armchair(style)
    local color = shade(style, {c.plum, c.teal, c.orange})
    local back = style == 2 and "M0 0V-92Q42-128 83-92V0Z" or d.rect(0, -112, 83, 112, style == 3 and 34 or 14)
    local buttons = style > 0 and times(3, function(index) return d.rivet(index * 18 + 6, index == 2 and -90 or -76, 3) end)
    local patch = style == 0 and d.solid(d.box(48, -80, 22, 18), c.tan, {line = 1, bevel = 0})
    return {
        iso.left({1.3, 1.3}, d.solid(back, c.dark(color), {line = 2})), block({1, 0}, {0.3, 1.3, 1.3}, color), iso.left({1, 1.3}, {d.solid(back, color, {line = 2}), buttons, patch}),
        block({0, 1.05}, {1, 0.25, 0.95}, color), block({0, 0.25}, {1, 0.8, 0.45}, c.dark(color, 0.15)), block({0, 0.25, 0.45}, {1, 0.8, 0.2}, c.light(color, 0.3)),
        block({0, 0}, {1, 0.25, 0.95}, color),
    }
end

local TABLE, STAND = {2.2, 1.3, 1}, {0.8, 0.8, 1}
local function evidenceTable(style)
    local top = d.rect(12, -71, 117, 59, 6)
    local covering = ({d.fill(top, c.dark(c.green, 0.4)), d.parchment(top), d.fill(top, c.dark(c.red, 0.35))})[style]
    local route = style == 2 and d.stroke("M24-30Q50-70 70-40T118-52M50-16V-66M96-16V-66", c.sepia, 2)
    return {
        f.table(TABLE, shade(style, {c.wood, c.teal, c.walnut})),
        style > 0 and {at(0, 0, 1, iso.top({0, 0}, {covering, route, d.stroke(top, c.brass, 2)})), at(1.6, 0.7, 1, {d.rod("M8 3L26 12", c.walnut, 4, 1), d.rod(d.ellipse(-4, -3, 13, 7), c.brass, 3, 1)})},
    }
end

local CAGES = {
    "M-30 0V-40C-30-84 30-84 30-40V0M-15 4V-40Q-15-70 0-73Q15-70 15-40V4M0 6V-84M-30-36Q0-24 30-36",
    "M-30 0V-48L0-82L30-48V0M-15 4V-46L0-82L15-46V4M0 6V-82M-36-46Q0-34 36-46",
    "M-24 0C-56-40-10-62 0-84C10-62 56-40 24 0M-12 4C-28-40-4-60 0-84C4-60 28-40 12 4M0 6V-84M-35-28Q0-16 35-28",
}
local function cage(style)
    local color = shade(style, {c.gold, c.silver, c.aqua})
    local bars = style > 0 and {d.solid(d.ellipse(0, 0, 33, 13), color, {line = 2}), d.rod(CAGES[style], color, 3, 1.5), d.ball(0, -86, 5, color, 1.5)}
    return {f.table(STAND, style > 0 and c.walnut or color), at(0.4, 0.4, 1.05, bars)}
end

local seascape = {d.fill(d.rect(0, -80, 100, 80), d.linear({c.amber, c.pink}, 90)), d.fill("M0-24Q24-34 48-24T96-24V0H0Z", c.teal), d.fill("M40-30V-60L60-30ZM30-27H66L60-20H36Z", c.cream)}
local ancestor = {d.fill(d.rect(0, -80, 60, 80), c.dark(c.teal)), d.fill(d.ellipse(29, -4, 20, 22), c.ink), d.ball(29, -40, 14, c.cream, 1), d.stroke("M23-51V-34M35-51V-34", c.ink, 5)}

local HEARTH, SHELVES, HUNG, SMALL = {0.7, 2.4, 2}, {2.2, 0.6, 3}, {2, 0.1, 1.8}, {0.8, 0.8, 1.6}
local BOARD, HEAP, SLIPPER = {0.1, 2, 1.4}, {1.2, 1.2, 0.4}, {0.6, 0.4, 0.3}
-- The tidied papers stand in a corner of the heap's box.
local STACK = {0.9, 1.05, 0.4}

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

local tutorialTarget = with.TutorialTargetMeshRenderer {meshRenderer = "Extent", boundsPadding = 24, cornerRadius = 32}

location.scene(UID, {
    size = {11, 10},
    location.floor {f.boards("Boards", c.mix(c.wood, c.walnut, 0.4)), f.boards("DarkBoards", c.mix(c.wood, c.walnut, 0.5))},
    location.walls(wallpaper),
    location.underside {"StudyUnderside", wall = c.mix(c.plum, c.sepia, 0.45), trim = c.walnut},
    f.lighting({11, 10}, {{5.5, 5, 4.5}, {9.5, 5, 2.5}, {4, 9.5, 2}}),
    f.hung("Sconce", "left", {3, 9.9, 2.4}, {1, 1}, f.sconce()),
    f.hung("FarSconce", "right", {10.9, 6.6, 2.4}, {1, 1}, f.sconce()),
    f.hung("Seascape", "right", {10.9, 4.25, 2.5}, {1.5, 1.2}, f.picture(96, 74, seascape)),
    f.hung("Ancestor", "right", {10.9, 8.2, 2}, {0.9, 1.2}, f.picture(58, 76, ancestor)),
    f.hung("Clock", "left", {6.8, 9.9, 2.6}, {0.9, 0.9}, f.clockFace(29, -29, 27, c.brass, 7)),
    f.prop("Fern", {10, 0.1}, {0.7, 0.7, 1.6}, f.fern(c.orange)),
    f.prop("CornerFern", {0.2, 0.2}, {0.7, 0.7, 1.6}, f.fern(c.teal)),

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
    thing {"Papers", at = {4, 7.5}, size = HEAP, states = {
        {"Mess", iso.sprite("StrewnPapers", HEAP, iso.top({0, 0}, times(9, function() return sheet(math.random(70), -math.random(70), math.random(180)) end)))},
        {"Tidied", iso.sprite("StackedPapers", HEAP, times(4, function(index) return block({0.4, 0.4, index * 0.1 - 0.1}, {0.5, 0.65, 0.1}, c.parchment) end)), size = STACK},
    }},
    thing {"Slipper", at = {9.2, 2.6}, size = SLIPPER, states = {
        {"Plain", slipper("Slipper", false)},
        {"Spoons", slipper("SlipperWithSpoons", times(3, function(index)
            return d.group {x = 8, rotate = index * 24 - 40, d.rod("M0 0V-24", c.silver, 2, 1), d.solid(d.ellipse(0, -28, 4, 6), c.silver, {line = 1, bevel = 1})}
        end)), shift = {-0.25, 0, 0}},
    }},
    thing {"Globe", at = {3.2, 8.9}, size = SMALL, tappable = true, look = standing("Globe", SMALL, at(0.4, 0.4, 0, {
        d.wood(d.ellipse(0, 0, 24, 11), c.walnut), d.rod("M0 0V-44" .. d.arc(0, -78, 35, -70, 110), c.brass, 5, 2),
        d.solid(d.circle(0, -78, 28), c.teal, {line = 2, inside = d.fill("M-24-96Q0-104-4-84T-12-60Q-30-76-24-96M10-86Q30-90 22-66T10-86", c.tan)}),
    }))},
    thing {"TeaTray", at = {0.8, 2.6}, size = SMALL, tappable = true, look = standing("TeaTray", SMALL, {f.table(SMALL, c.wood), at(0.4, 0.4, 1, {
        d.solid(d.ellipse(0, 0, 30, 13), c.silver, {line = 1.5}), d.rod("M12-12L26-24M-12-22C-30-24-26-6-12-8", c.cream, 4, 1.5), d.ball(0, -15, 15, c.cream, 2),
    })})},
    f.customizable(UID, {"Armchair", at = {8.2, 6.2}, size = {1.3, 1.3, 1.7}}, armchair),
    f.customizable(UID, {"Table", at = {4.8, 0.8}, size = TABLE, tutorialTarget}, evidenceTable),
    f.customizable(UID, {"Cage", at = {0.8, 5.2}, size = {0.8, 0.8, 2.3}, tutorialTarget}, cage),

    cast.everyone {at = {5, 5}},
    point {"Entrance", at = {1.5, 9}, facing = "SE"},
    point {"Centre", at = {5.5, 4.5}},
    point {"Talk_1", at = {4, 5.5}, facing = "E"},
    point {"Talk_2", at = {6, 3.5}, facing = "W"},
    point {"Talk_3", at = {7.6, 3}, facing = "W"},
    point {"Talk_4", at = {3.5, 3}, facing = "N"},
    -- Before the hearth, near enough to the front that on a wide screen a view that takes in her head leaves the feet of
    -- whoever talks at Talk_1 above the dialog's panel.
    point {"At_Fireplace", at = {8.4, 3.9}, facing = "NE"},
    point {"At_Bookcase", at = {8.5, 8.5}, facing = "NW"},
    point {"At_Window", at = {5, 9}, facing = "NW"},
    point {"At_EvidenceBoard", at = {10, 1.5}, facing = "NE"},
    point {"At_Papers", at = {3, 7.7}, facing = "NE"},
    point {"At_Slipper", at = {8, 2.5}, facing = "NE"},
    point {"At_Globe", at = {3.5, 8}, facing = "NW"},
    point {"At_TeaTray", at = {2, 3}, facing = "SW"},
    point {"At_Armchair", at = {7.5, 6.5}, facing = "NE"},
    -- At the table's far end and near the front, with Mistress Tock just behind the table and Ruvora on the rug: on a
    -- 32:9 screen, whose view is the shortest, a view of the table clear of its choice's buttons takes in their heads.
    point {"At_Table", at = {7.5, 0.6}, facing = "SW"},
    point {"At_Cage", at = {0.2, 6.3}, facing = "SE"},
    -- On the rug, where she leaves him room at the table and stands clear of the choice's panel: past the table's far
    -- end, by the wall, she held a 32:9 view of the table over its confirm button.
    point {"On_Rug", at = {4.4, 4.4}, facing = "SE"},
    point {"Behind_Table", at = {5.6, 2.8}, facing = "S"},
    -- The view that the tutorial takes the camera to for a choice of the table's look, and leaves the player to play in:
    -- in the middle of the room's width and far enough back that on a 32:9 screen, the shortest view, it takes in the
    -- table and those who stand at Talk_1 and Talk_2 behind it whole.
    point {"tutorial_customization_point", at = {5.8, 5.3}, facing = "SE"},
    location.marker {"mission_action_4_0", at = {6, 1.5, 2}},
    -- Before the armchair, whose paper the task reads, beside Calverin at it and short of the fireplace: further left
    -- the pin stood over him, his hat and an arm peeking out beside it.
    location.marker {"mission_action_7_0", at = {7.35, 4.37, 0}},
    -- Where the camera stands for a conversation. A view that is centred on the feet of those who talk leaves their heads
    -- under the top of the letterbox on a wide screen, whose view is the shortest, so each of these lies behind where
    -- they stand: a tile and a quarter back lifts the view by 0.8 of a unit, which keeps their heads between the
    -- letterbox and the dialog's panel at every screen shape.
    -- Between Talk_1 and Talk_2, by the armchair, and by the table, which the views do not reach across: that one
    -- stands as far to the right as they go, and whoever talks there beside a portrait has the head clear of it.
    location.marker {"TalkView", at = {6.25, 5.75}},
    location.marker {"ArmchairView", at = {8.75, 7.75}},
    location.marker {"TableView", at = {6.4, 4.85}},
})
