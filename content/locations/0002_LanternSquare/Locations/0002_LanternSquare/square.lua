-- Lantern Square on the evening of the Festival: the workshop's front, the auction house, and the clock that ends the case.
local c = require "kit.palette"
local cast = require "kit.cast"
local d = require "kit.draw"
local f = require "kit.furniture"
local iso = require "kit.iso"
local location = require "kit.location"
local m = require "kit.motion"

local UID = "0002_LanternSquare"
local at, block, thing, point = f.at, iso.block, location.thing, location.point
local STONE, WATER = c.mix(c.grey, c.dusk, 0.5), c.mix(c.aqua, c.blue, 0.4)

local function cobbles(name, color)
    return iso.tile(name, {d.fill(d.rect(-8, -8, 80, 80), c.dark(color, 0.45)), times(9, function(index)
        local stone = d.rect((index - 1) % 3 * 21.3 + 1.2, math.floor((index - 1) / 3) * 21.3 + 1.2, 19, 19, 6)
        return d.fill(stone, d.lit(c.dark(color, math.random() * 0.16)))
    end)})
end

local function casement(x, y, isLit)
    local pane = ("M%g %gv-44a20 20 0 0 1 40 0v44Z"):format(x, y)
    return {
        isLit and d.glow(x + 20, y - 30, 62, c.amber, 0.45), d.solid(pane, isLit and c.lamplight or c.indigo, {line = 3, bevel = 2}),
        d.stroke(("M%g %gv-64M%g %gh40"):format(x + 20, y, x, y - 32), c.walnut, 3), d.solid(d.rect(x - 5, y - 2, 50, 7, 2), c.tan, {line = 1, bevel = 1}),
    }
end

--- A house front `tiles` wide and 5.5 high, with what its ground floor shows.
local function house(name, side, place, tiles, color, shop)
    local width = tiles * iso.unit
    return f.hung(name, side, place, {tiles, 6.2}, {
        d.solid(d.rect(0, -330, width, 330), color, {line = 2, bevel = 3}),
        times(14, function() return d.fill(d.rect(math.random(width - 30), -math.random(30, 320), 22, 8, 2), c.dark(color, 0.25), 0.6) end),
        d.solid(("M-6-326L16-392H%gL%g-326Z"):format(width - 16, width + 6), c.mix(c.indigo, c.plum, 0.3), {line = 2, inside = d.stroke(("M0-348H%gM0-370H%g"):format(width, width), c.ink, 2, 0.4)}),
        times(tiles - 1, function(index) return casement(index * 64 - 20, -226, (index + tiles) % 3 > 0) end),
        d.solid(d.rect(-3, -200, width + 6, 10, 2), c.tan, {line = 1.5, bevel = 2}), shop,
    })
end

local function door(x, color) return {d.wood(("M%g 0v-104a32 32 0 0 1 64 0V0Z"):format(x), color), d.rivet(x + 53, -62, 4)} end
local function shopWindow(x, width, goods)
    return {d.glow(x + width / 2, -80, width, c.amber, 0.4), d.wood(d.rect(x - 6, -132, width + 12, 102, 4), c.walnut), d.fill(d.rect(x, -126, width, 90), d.linear({c.lamplight, c.amber}, 90)), goods}
end
local function signboard(x, width, color, emblem) return {d.brassFrame(x + width / 2, -165, width, 42, 8, 4, function(opening) return d.fill(opening, color) end), d.at(x + width / 2, -165, emblem)} end
local function gavel() return d.group {rotate = -25, d.rod("M-24 0H12", c.wood, 5, 1), d.solid(d.box(16, 0, 14, 26, 3), c.gold, {line = 1, bevel = 1})} end

-- The auction's bill, over which the Festival's strip is pasted when the square is dressed.
local POSTER = {0.1, 0.9, 1.2}
local function onTheWall(name, picture) return iso.sprite(name, POSTER, iso.left({0, 0.9}, d.shadow(picture, 4))) end
local poster = {
    {"bill", sprite = onTheWall("Poster", {d.parchment(d.rect(0, -76, 58, 76, 2)), d.at(30, -52, gavel()), d.stroke("M10-28H48M10-18H48M10-9H36", c.sepia, 3)})},
    {"strip", sprite = onTheWall("FestivalStrip", d.group {rotate = -14, x = 29, y = -30,
        d.solid(d.rect(-36, -11, 72, 22, 3), c.plum, {line = 1.5, bevel = 1}), d.stroke("M-30-6H30M-30 6H30", c.gold, 1.5, 0.8),
        d.glow(0, 0, 16, c.amber, 0.6), d.solid("M-5 5V-4Q0-10 5-4V5Z", c.lamplight, {line = 1, bevel = 1}),
    }), alpha = 0},
    animations = {Paste = {strip = {m.fadeIn {time = 0.2}, m.slideIn {time = 0.35, y = 24}}}},
}

local function stripes(width, depth, color)
    return {d.fill(d.rect(0, -depth, width, depth), c.cream), times(math.floor(width / 32 + 0.5), function(index) return d.fill(d.rect(index * 32 - 32, -depth, 16, depth), color) end)}
end

local function teaStall(style)
    local color = ({[0] = c.grey, c.red, c.teal, c.plum})[style]
    local posts = map({{1.9, 1}, {0, 1}, {1.9, 0}, {0, 0}}, function(corner) return block({corner[1], corner[2], 1}, {0.1, 0.1, 1.4}, c.walnut) end)
    local frill = times(8, function(index) return d.solid(("M%d 0v8a8.8 8.8 0 0 0 17.6 0V0Z"):format(math.floor(index * 17.6 - 17.6)), index % 2 == 1 and color or c.cream, {line = 1, bevel = 1}) end)
    local wares = {d.ball(-20, -14, 15, style == 2 and c.gold or c.cream, 2), d.rod("M-8-14L6-26", c.cream, 4, 1.5), d.at(26, -12, f.drum(12, 20 + style * 6, style == 3 and c.pink or c.silver))}
    return {
        block({0, 0}, {2, 1.1, 1}, c.dark(color, 0.2)), iso.right({0, 0}, d.stroke(d.rect(10, -54, 108, 44, 8), c.gold, 2)), posts[1], posts[2], at(1, 0.5, 1, wares), posts[3], posts[4],
        iso.top({-0.1, -0.1, 2.4}, {stripes(141, 84, color), d.stroke(d.rect(0, -84, 141, 84), c.outline(color), 3)}), iso.right({-0.1, -0.1, 2.4}, style > 0 and frill),
    }
end

local function fountain(style)
    local stone = style == 0 and c.dark(STONE, 0.1) or ({c.tan, c.cream, c.brass})[style]
    local crowns = {
        [0] = false, d.ball(0, -112, 13, c.gold, 2), d.at(0, -100, f.nightingale()),
        {d.glow(0, -126, 56, c.amber, 0.7), d.solid("M-12-102L-17-136L0-152L17-136L12-102Z", c.lamplight, {line = 3})},
    }
    return at(1.1, 1.1, 0, {
        f.drum(92, 26, stone), d.fill(d.ellipse(0, -26, 80, 38), style == 0 and c.dark(c.green, 0.55) or d.lit(WATER)), d.stroke(d.ellipse(0, -26, 52, 23), c.white, 2, style == 0 and 0 or 0.4),
        d.at(0, -26, f.drum(13, 52, stone)), d.at(0, -76, f.drum(42, 10, stone, style > 0 and WATER or nil)), d.at(0, -86, f.drum(7, 16, stone)), crowns[style],
        style > 0 and d.mirrored(d.stroke("M36-84Q60-80 62-34M20-72Q34-60 34-14", c.light(WATER, 0.6), 3, 0.8)),
    })
end

local function bandstand(style)
    if style == 0 then
        return {block({0.2, 0.3}, {2, 0.4, 0.15}, c.wood), block({0.4, 1}, {1.8, 0.4, 0.15}, c.wood), block({0.3, 0.6, 0.15}, {1.9, 0.4, 0.15}, c.tan), at(1.4, 1.7, 0, f.crate({0.7, 0.7, 0.7}, c.wood))}
    end
    local color = ({c.red, c.teal, c.plum})[style]
    local roofs = {"M-106-150L0-226L106-150Q0-104-106-150Z", "M-104-150C-96-236 96-236 104-150Q0-104-104-150Z", "M-112-156Q-30-170 0-240Q30-170 112-156Q0-96-112-156Z"}
    return at(1.2, 1.2, 0, {
        f.drum(100, 24, c.walnut, c.wood), d.glow(0, -70, 96, c.amber, 0.5), d.rod("M-46-62V-150M46-62V-150", c.tan, 6, 2), d.at(0, -26, f.drum(16, 26, c.cream, c.red)),
        d.rod("M-90-22V-146M90-22V-146M-44 14V-124M44 14V-124", c.cream, 7, 2),
        d.solid(roofs[style], color, {line = 3, inside = d.stroke("M0-240L-60-120M0-240V-110M0-240L60-120", c.gold, 3, 0.8)}), d.ball(0, -222 - style % 2 * 12, 9, c.gold, 1.5),
    })
end

local LAMP, CRATE, SHARDS, FLAGS = {0.6, 0.6, 3.8}, {1.4, 1.1, 1.1}, {1.4, 1, 0}, {11, 0.1, 1}
local function streetLamp(name, glass)
    return f.standing(name, LAMP, at(0.3, 0.3, 0, {
        f.drum(17, 22, c.iron), d.rod("M0-22V-184M-20-166H20", c.iron, 6, 2), d.solid("M-12-184L-21-226H21L12-184Z", glass, {line = 3}), d.solid("M-26-226L0-248L26-226Z", c.iron, {line = 2}),
    }))
end
local function lotThirteen(name, top)
    local label = {d.solid(d.rect(24, -52, 42, 32, 3), c.parchment, {line = 1, bevel = 1}), d.text(45, -27, "13", {size = 26, color = c.ink})}
    return f.standing(name, CRATE, {f.crate(CRATE, c.wood, label), top})
end

-- The town hall's clock shows the hour of the story: seven when the case opens, then eight, then the nine that ends it.
local HALL_CLOCK = {2.2, 0.1, 2.2}
local hallFaces = map({7, 8, 9}, function(hour)
    return iso.sprite("HallClock" .. hour, HALL_CLOCK, iso.right({0, 0}, d.shadow(f.clockFace(70, -70, 66, c.gold, hour), 4)))
end)
local function strike(index) return {["."] = {["SpriteSwitcher.spriteIndex"] = {{0, index - 1}, {0.25, index}}}, ["Body/Look"] = m.pulse {time = 0.6, to = 1.05}} end
local striking = machine("HallClock", {triggers = {Eight = strike(1), Nine = strike(2)}})

local FLAG_COLORS = {c.red, c.gold, c.teal, c.pink, c.blue}
local bunting = times(33, function(index)
    local x, sag = index * 21 - 12, math.sin((index - 1) % 11 / 10 * math.pi) * 26
    return d.solid(("M%g %gh18l-9 24Z"):format(x, sag - 56), FLAG_COLORS[index % 5 + 1], {line = 1.5, bevel = 1})
end)

location.scene(UID, {
    size = {13, 12},
    location.floor {cobbles("Cobbles", STONE), cobbles("WornCobbles", c.mix(STONE, c.plum, 0.14))},
    location.underside {"SquareUnderside", wall = c.mix(STONE, c.indigo, 0.35), trim = STONE, openings = "arches"},
    f.lighting({13, 12}, {{6, 5.5, 5}, {3, 11, 2.5}, {12, 5.5, 2.5}, {9.5, 10.5, 2.5}}),
    location.blocked {at = {0, 11.6}, size = {13, 0.4}},
    location.blocked {at = {12.6, 0}, size = {0.4, 12}},

    house("WorkshopFront", "left", {0, 11.9, 0}, 5, c.dark(c.teal, 0.4), {
        door(26, c.dark(c.red, 0.3)), shopWindow(126, 160, {f.clockFace(164, -76, 28, c.brass, 2), f.clockFace(240, -84, 34, c.walnut, 7)}), signboard(140, 132, c.plum, f.cog(0, 0, 13, c.gold)),
    }),
    house("Bakery", "left", {5, 11.9, 0}, 4, c.mix(c.red, c.sepia, 0.65), {
        shopWindow(24, 120, times(3, function(index) return d.solid(d.ellipse(index * 36 + 12, -52, 17, 12), c.wood, {line = 1.5}) end)), door(170, c.teal),
    }),
    house("TownHall", "left", {9, 11.9, 0}, 4, c.mix(c.plum, c.dusk, 0.6), {door(96, c.walnut), d.glow(128, -270, 110, c.amber, 0.6)}),
    thing {"HallClock", at = {9.9, 11.8, 3.1}, size = HALL_CLOCK, blocks = false, look = hallFaces[1],
        with.SpriteSwitcher {sprites = hallFaces, spriteRenderer = "Body/Look"},
        with.Animator {stateMachine = striking}, with.EngineAnimator {}, with.EngineAnimatedView {animator = "."}},
    house("Lodgings", "right", {12.9, 8, 0}, 4, c.mix(c.indigo, c.blue, 0.25), {casement(36, -56, true), door(96, c.plum), casement(182, -56, false)}),
    house("AuctionHouse", "right", {12.9, 3, 0}, 5, c.mix(c.tan, c.plum, 0.5), {casement(34, -56, true), door(128, c.dark(c.green, 0.5)), casement(246, -56, true), signboard(94, 132, c.indigo, gavel())}),
    house("Chandlery", "right", {12.9, 0, 0}, 3, c.mix(c.walnut, c.plum, 0.3), shopWindow(30, 130, times(4, function(index)
        return {d.solid(d.rect(index * 27 + 22, -84, 11, 46, 2), c.cream, {line = 1, bevel = 1}), d.ball(index * 27 + 27, -93, 5, c.orange, 0)}
    end))),
    thing {"Bunting", at = {1, 11.5, 3}, size = FLAGS, blocks = false, states = {{"None"}, {"Hung", iso.sprite("Flags", FLAGS, iso.right({0, 0}, bunting))}}},
    thing {"Poster", at = {12.7, 7.5, 0.9}, size = POSTER, blocks = false, tappable = true, look = poster},
    f.hung("Ladder", "left", {4.6, 11.6, 0}, {0.7, 2.4}, d.rod("M6 0V-150M38 0V-150M6-22H38M6-50H38M6-78H38M6-106H38M6-134H38", c.wood, 5, 2), {tappable = true}),

    thing {"Glass", at = {2.4, 10.2}, size = SHARDS, tappable = true, states = {{"Shards", iso.sprite("Shards", SHARDS, iso.top({0, 0}, times(11, function()
        return d.group {x = math.random(88), y = -math.random(62), rotate = math.random(360), d.solid("M-9 6L1-11L8 4Z", c.light(c.aqua, 0.5), {line = 1, bevel = 1})}
    end)))}, {"Swept"}}},
    -- Well forward of the houses, so that the lamplighter who stands by it keeps his head below the letterbox's top bar
    -- in the square's views at a wide screen.
    thing {"StreetLamp", at = {5.5, 8.5}, size = LAMP, states = {{"Dark", streetLamp("DarkLamp", c.indigo)}, {"Lit", f.glowing(streetLamp("LitLamp", c.lamplight), 0, 222)}}},
    thing {"Crate", at = {11, 3}, size = CRATE, tappable = true, states = {
        {"Shut", lotThirteen("ShutCrate", block({0.1, 0.1, 1.1}, {1.2, 0.9, 0.14}, c.pink))},
        {"Open", lotThirteen("OpenCrate", {iso.top({0, 0, 1.1}, d.fill(d.rect(6, -64, 78, 58), c.ink)), at(0.7, 0.55, 1.1, {d.glow(0, -30, 80, c.lamplight, 0.8), f.nightingale()})})},
    }},
    thing {"Postbox", at = {0.5, 8.4}, size = {0.7, 0.7, 1.6}, tappable = true, look = f.standing("Postbox", {0.7, 0.7, 1.6}, at(0.35, 0.35, 0, {
        f.drum(24, 76, c.dark(c.red, 0.15)), d.solid("M-27-76C-27-106 27-106 27-76Q0-60-27-76Z", c.red, {line = 2}), d.stroke("M-12-52Q0-47 12-52", c.ink, 5), d.rivet(0, -22, 6),
    }))},
    f.prop("Shrub", {11.7, 4.6}, {0.8, 0.8, 1.7}, f.fern(c.tan)),
    f.prop("FarShrub", {0.4, 0.4}, {0.8, 0.8, 1.7}, f.fern(c.teal)),
    -- Back from the front edge, so that a choice of its look frames its basin above its panel's buttons.
    f.customizable(UID, {"Fountain", at = {6.2, 1.3}, size = {2.2, 2.2, 2}}, fountain),
    -- Mrs Pennywhistle's stall is in business before anybody restyles it. It stands in the front corner on the right,
    -- beyond the fountain: the one place where whoever serves behind it stays clear of those who talk in the middle,
    -- above the dialog's panel and below the letterbox's top bar in the square's views. Its awning stays a little in
    -- from the floor's corner, where a camera let go by the right side still shows it whole.
    f.customizable(UID, {"TeaStall", at = {9.5, 0.15}, size = {2, 1.1, 2.5}, customized = true}, teaStall),
    f.customizable(UID, {"Bandstand", at = {9.6, 8.6}, size = {2.4, 2.4, 3.2}}, bandstand),

    -- Whoever leaves the square goes by the middle, clear of the stall and the lamp.
    point {"Entrance", at = {1, 10.5}, facing = "SE", path = {"Centre"}},
    point {"Centre", at = {6.5, 6}},
    point {"Talk_1", at = {5, 7}, facing = "E"},
    point {"Talk_2", at = {7.3, 4.4}, facing = "W"},
    point {"Talk_3", at = {9, 3.4}, facing = "S"},
    point {"Talk_4", at = {5.2, 4.5}, facing = "N"},
    -- Where the clockmaker waits for the hour with those who talk in the middle: a little further back than Talk_4, so
    -- that in the clock shop's view, the shortest at 21:9, the balloon leaves his feet clear.
    point {"Hour_Tock", at = {5.6, 4.9}, facing = "N"},
    point {"At_Glass", at = {2.8, 9.6}, facing = "W"},
    point {"At_StreetLamp", at = {4.25, 8.9}, facing = "SE"},
    -- In front of the crate, on the fountain's side, low enough in the views that the fox's ears stay below the top bar.
    point {"At_Crate", at = {9, 3}, facing = "SW"},
    -- Behind the crate, by the bandstand, where he joins the town for the hour clear of the dialog's portraits.
    point {"By_Crate", at = {11, 5}, facing = "W"},
    -- Beside the fountain on the left, where the views' middle reaches, clear of the dialog's portraits and far enough
    -- back that the balloon leaves her whole in the view of those who talk, and whoever stands there hides neither the
    -- fountain nor those who talk at Talk_2 and Talk_3.
    point {"At_Fountain", at = {5.2, 4.3}, facing = "E"},
    -- Behind her counter.
    point {"At_TeaStall", at = {10.6, 1.9}, facing = "SW"},
    -- A step back from the fountain, towards the middle: a choice of its look frames it low, beside its panel, and
    -- whoever stands here stays above the panel.
    point {"By_Fountain", at = {6.1, 5.3}, facing = "E"},
    -- Before the bandstand, near enough to the middle that he shows whole in its view and in the town's.
    point {"At_Bandstand", at = {8.75, 7.75}, facing = "NW"},
    -- In the middle of the square, where Mrs Pennywhistle comes out to see the town gather at the bandstand: far
    -- enough back that the town's view, which stands her feet above the dialog's panel, shows the bandstand's roof.
    point {"Before_Bandstand", at = {8.7, 5.45}, facing = "NE"},
    -- Beside Orwen as the bandstand goes up, low enough in its view that he stays in it whole at 32:9.
    point {"Building_Bandstand", at = {6.55, 7.8}, facing = "NE"},
    -- Round the new bandstand, on its left, either side of the lamp: a choice of its look frames it just above its
    -- panel, and those who stand here stay above the panel, or beside it, apart, short of the bunting overhead and
    -- with the lamp in front of nobody.
    point {"By_Bandstand_1", at = {6.3, 10.95}, facing = "E"},
    point {"By_Bandstand_2", at = {7.95, 10.05}, facing = "NE"},
    point {"By_Bandstand_3", at = {3.7, 10.9}, facing = "E"},
    -- Across the square from her stall, towards the clock shop, where she waits for the hour: behind those who talk in
    -- the middle and above the dialog's portraits and clear of them, which at the square's left border would hide her
    -- by the postbox, and past the lamplighter at his lamp.
    point {"Past_TeaStall", at = {3.5, 10.4}, facing = "E"},
    location.marker {"mission_action_4_0", at = {7.3, 2.4, 1.2}},
    -- On the ground before the bandstand, between Orwen at its foot and the middle: higher up, at the bandstand's back,
    -- the pin stood past the top of the screen in the bandstand's view, and wholly so at 21:9.
    location.marker {"mission_action_7_0", at = {9.55, 5.15, 0}},
    -- Where the camera stands for a conversation. A view that is centred on the feet of those who talk leaves their heads
    -- under the top of the letterbox on a wide screen, whose view is the shortest, so each of these lies behind where
    -- they stand: a tile and a quarter back lifts the view by 0.8 of a unit, which keeps their heads between the
    -- letterbox and the dialog's panel at every screen shape.
    -- Between Talk_1 and Talk_3, by the tea stall and by the fountain. The views reach neither the stall nor the
    -- fountain across, so those two stand towards them, where the border holds a view back a little: a zoom out on
    -- the way to either stops short, and a move back to the usual view goes to TalkView.
    location.marker {"TalkView", at = {7.8, 6.0}},
    -- Where Mrs Pennywhistle waits for the hour, in front of the clock shop.
    location.marker {"ClockShopView", at = {3.15, 3.75}},
    -- The empty bandstand with those who talk before it, Orwen at its foot and the others in the middle.
    location.marker {"BandstandView", at = {9.0, 8.0}},
    -- The whole town round the new bandstand, and Mrs Pennywhistle before it, with the tea stall whole on the right.
    location.marker {"TownView", at = {9.85, 9.1}},
    location.marker {"FountainView", at = {4.8, 3.1}},
    cast.everyone {at = {8.5, 5.5}},
})
