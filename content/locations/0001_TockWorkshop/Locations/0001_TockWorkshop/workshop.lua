-- Mistress Tock's workshop: clocks on every wall, and one that has stopped.
local c = require "kit.palette"
local cast = require "kit.cast"
local d = require "kit.draw"
local f = require "kit.furniture"
local iso = require "kit.iso"
local location = require "kit.location"
local m = require "kit.motion"
local view = require "kit.view"
local viewFrom = require "kit.cast.view"

local UID = "0001_TockWorkshop"
local at, block, thing, point = f.at, iso.block, location.thing, location.point

local BRICK = c.mix(c.dark(c.teal, 0.45), c.indigo, 0.3)
local wall = iso.wall("Wall", 1, 4.5, {
    d.fill(d.rect(-8, -310, 80, 330), d.linear({c.dark(BRICK, 0.3), BRICK}, 90)),
    times(9, function(row) return d.stroke(("M-8 %dH72M%d %dv-22"):format(-66 - row * 22, row % 2 * 32 + 16, -66 - row * 22), c.dark(BRICK, 0.4), 2, 0.6) end),
    d.fill(d.rect(-8, -84, 80, 104), c.dark(c.wood, 0.25)), d.stroke("M0-84V0M21-84V0M43-84V0M64-84V0", c.dark(c.walnut), 2),
    d.stroke("M-8-84H72M-8-4H72M-8-284H72", c.wood, 8),
})

local function wallClock(name, side, place, color, hour)
    return f.hung(name, side, place, {0.9, 1.5}, {
        d.wood("M12 0V-60H46V0Q29 10 12 0Z", color), d.fill(d.rect(19, -44, 20, 40, 8), c.ink), d.rod("M29-44L31-16", c.brass, 2, 0), d.ball(31, -13, 6, c.gold, 1),
        f.clockFace(29, -68, 26, c.brass, hour),
    })
end

-- The cuckoo lives behind the little door under the roof, and comes out when the story asks.
local CUCKOO = {0.1, 1.2, 1.7}
local function onTheWall(name, picture) return iso.sprite(name, CUCKOO, iso.left({0, 1.2}, d.shadow(picture, 4))) end
local cuckooClock = {
    {"clock", sprite = onTheWall("CuckooClock", {
        d.rod("M28-20V6M48-20V-4", c.brass, 2, 0), d.solid(d.ellipse(28, 10, 5, 11), c.walnut, {line = 1}), d.solid(d.ellipse(48, 2, 5, 11), c.walnut, {line = 1}),
        d.wood("M10-20V-76L38-100L66-76V-20Z"), d.rod("M2-72L38-104L74-72", c.red, 7, 2), f.clockFace(38, -44, 19, c.brass, 4), d.fill(d.circle(38, -77, 9), c.ink),
    })},
    {"door", sprite = onTheWall("CuckooDoor", d.ball(38, -76, 6, c.gold, 1))},
    {"bird", sprite = onTheWall("Cuckoo", {
        d.solid("M26-74C26-88 40-92 46-84L56-86L48-80C50-70 40-64 30-68Z", c.tan, {line = 1.5}),
        d.solid("M30-76Q36-84 44-78Q38-72 30-76Z", c.light(c.tan, 0.3), {line = 1, bevel = 1}), d.fill(d.circle(42, -84, 1.8), c.ink),
    }), alpha = 0},
    animations = {
        Cuckoo = {
            bird = {m.fadeIn {time = 0.15}, m.slideIn {time = 0.3, x = -14}, m.hop {at = 0.4, height = 6, time = 0.25}, m.hop {at = 0.7, height = 6, time = 0.25}, m.fadeOut {at = 1.1, time = 0.2}},
            door = {m.fadeOut {time = 0.1}, m.fadeIn {at = 1.2, time = 0.15}},
            duration = 1.4,
        },
    },
}

-- The tall clock's pendulum, which the thief left behind the workbench. A nudge sets it rolling.
local PENDULUM = {1, 0.4, 0}
local rolling = machine("Pendulum", {triggers = {Roll = {["Body/Look"] = m.shake {amount = 7, swings = 4, time = 0.9}}}})

-- Tock's tin drummer, who marches out along the floor, about turns, and marches home. His machine moves and turns him
-- by root motion, and he is drawn from the side that he turns to the viewer.
local DRUMMER_TIME, DRUMMER_STEP = 4, 0.9
local marching = machine("Drummer", {
    idle = {duration = 2},
    triggers = {March = {duration = DRUMMER_TIME, rootMotion = {
        x = {{0, 0}, {0.1, 0}, {1.3, DRUMMER_STEP}, {2.1, DRUMMER_STEP}, {3.3, 2 * DRUMMER_STEP}, {DRUMMER_TIME, 2 * DRUMMER_STEP}},
        yaw = {{0, 0}, {1.4, 0}, {2, 180}, {3.4, 180}, {DRUMMER_TIME, 360}},
    }}},
})
local drummerRigs = map(cast.directions, function(direction)
    local key, look = direction.key, viewFrom(direction.turn, 3)
    local tin = c.mix(c.red, c.plum, 0.2)
    sprite("Drummer_" .. key, {140, 170, pivot = {0.5, 0}}, {
        d.rod("M-9-4V-30M9-4V-30", c.ink, 9, 2), d.solid(d.rect(-22, -74, 44, 46, 10), tin, {line = 3, bevel = 3}),
        look.front(0, 22, d.stroke("M-14-66L14-40M14-66L-14-40", c.gold, 4)),
        look.back(22, {d.rod("M0-56H-26", c.brass, 5, 1.5), d.solid(d.ellipse(-32, -56, 8, 14), c.brass, {line = 2, bevel = 1})}),
        d.ball(0, -92, 18, c.cream, 2), look.pair(7, 18, d.fill(d.circle(7, -94, 2.8), c.ink)), look.front(0, 18, d.fill(d.circle(0, -85, 3), c.pink)),
        d.solid(d.rect(-15, -134, 30, 30, 4), c.dark(c.teal, 0.2), {line = 2, bevel = 2}), d.solid(d.ellipse(0, -106, 20, 6), c.gold, {line = 2}),
    })
    sprite("DrummerDrum_" .. key, {90, 70}, d.group {scale = {math.max(math.abs(look.cos), 0.45), 1}, f.drum(16, 18, c.cream, c.light(c.cream, 0.4))})
    sprite("DrummerSticks_" .. key, {90, 70}, d.rod("M-20-2L-4-26M20-2L4-26", c.walnut, 3, 1))
    local drumAt = look.isBack and {z = -1, x = 0} or {z = 1, x = 20 * look.sin}
    local beat = m.repeated(10, m.hop {time = 0.4, height = 5})
    return skeleton("Drummer_" .. key, {
        {"figure", y = cast.footing * iso.unit / 2, scaleX = direction.facesLeft and -1 or 1,
            {"body", sprite = "Drummer_" .. key, {"drum", sprite = "DrummerDrum_" .. key, x = drumAt.x, y = 40, z = drumAt.z, {"sticks", sprite = "DrummerSticks_" .. key, y = 14}}}},
        animations = {
            ["Idle_" .. key] = {body = m.breathe {time = 2, amount = 0.02}},
            ["March_" .. key] = {body = beat, sticks = m.repeated(20, m.wobble {time = 0.2, degrees = 14, swings = 1})},
        },
    })
end)

local function highWindow(pane)
    return {d.wood(d.rect(0, -76, 116, 76, 4)), d.fill(d.rect(8, -68, 100, 60), d.linear({c.midnight, c.indigo}, 90)), d.sparkle(86, -52, 5), pane, d.wood(d.rect(-6, -6, 128, 10, 3))}
end
local GLASS = c.light(c.aqua, 0.4)

local TALL = {0.9, 1, 3.6}
local function tallClock(name, door)
    return f.standing(name, TALL, {
        block({0, 0}, {0.9, 1, 0.5}, c.walnut), block({0.08, 0.08, 0.5}, {0.8, 0.84, 2}, c.mix(c.walnut, c.red, 0.25)), block({0, 0, 2.5}, {0.9, 1, 1}, c.walnut),
        iso.left({0, 1, 2.5}, f.clockFace(32, -32, 26, c.gold, 6)), iso.left({0.08, 0.92, 0.5}, door), at(0.45, 0.5, 3.5, d.ball(0, -8, 8, c.gold, 1.5)),
    })
end

local function benchTop(style)
    local cogs = times(5, function(index) return f.cog(22 + index * 24, -24 - index % 2 * 20, 7 + index % 3 * 3, ({c.brass, c.silver, c.gold})[index % 3 + 1]) end)
    return {iso.top({0, 0, 1}, {style == 2 and d.fill(d.rect(12, -62, 144, 52, 4), c.dark(c.green, 0.4)), cogs}), at(2.2, 0.6, 1, f.clockFace(0, -20, 19, c.brass, style * 3))}
end

local function workbench(style)
    local color = ({[0] = c.dark(c.grey, 0.3), c.wood, c.walnut, c.teal})[style]
    local drawers = times(3, function(index) return {d.stroke(d.rect(index * 52 - 44, -48, 44, 38, 3), c.dark(color, 0.5), 2), d.rivet(index * 52 - 22, -29, 4)} end)
    local body = style < 2 and f.table({2.6, 1.1}, color) or {block({0.05, 0.05}, {2.5, 1, 0.85}, color), iso.right({0.05, 0.05}, drawers), block({0, 0, 0.85}, {2.6, 1.1, 0.15}, c.wood)}
    return {body, benchTop(style)}
end

local function lamp(style)
    local shades = {
        [0] = d.solid("M-20-128L-12-156H14L24-132Z", c.grey, {line = 2}),
        d.solid("M-34-126L-18-168H18L34-126Q0-114-34-126Z", c.amber, {line = 2, inside = d.glow(0, -134, 34, c.white)}),
        d.solid(d.circle(0, -146, 27), c.lamplight, {line = 2, inside = d.glow(0, -146, 26, c.white)}),
        d.solid("M-38-128C-34-176 34-176 38-128Z", c.teal, {line = 2, inside = {d.stroke("M-14-128Q-12-156 0-164Q12-156 14-128M-34-142H34", c.gold, 2), d.glow(0, -128, 26, c.lamplight)}}),
    }
    local metal = style == 0 and c.iron or c.brass
    return at(0.4, 0.4, 0, {style > 0 and d.glow(0, -136, 100, c.amber, 0.55), f.drum(22, 7, metal), d.rod("M0-8V-130", metal, 5, 2), d.rivet(0, -66, 7), shades[style]})
end

local PEDESTAL, HEAP, DESK, SHELF = {0.9, 0.9, 2.2}, {1.8, 1.6, 0.6}, {1.1, 2, 1.3}, {2, 0.6, 2.6}
local function pedestal(name, bird)
    return f.standing(name, PEDESTAL, at(0.45, 0.45, 0, {f.drum(30, 10, c.walnut), d.at(0, -10, f.drum(15, 56, c.cream)), d.at(0, -66, f.drum(31, 9, c.walnut, c.red)), d.at(0, -76, bird)}))
end

local shelves = times(3, function(shelf)
    return {d.fill(d.rect(7, -shelf * 53, 114, 46), c.ink), times(3, function(index)
        local x, y = index * 37 - 10, 28 - shelf * 53
        return (index + shelf) % 2 == 0 and f.clockFace(x, y, 16, c.brass, index * shelf) or f.cog(x, y + 3, 12, index == 2 and c.silver or c.gold)
    end)}
end)

location.scene(UID, {
    size = {11, 10},
    location.floor {f.boards("Boards", c.mix(c.tan, c.walnut, 0.6)), f.boards("DarkBoards", c.mix(c.tan, c.walnut, 0.68))},
    location.walls(wall),
    location.underside {"WorkshopUnderside", wall = c.mix(c.indigo, c.iron, 0.5), trim = c.mix(c.tan, c.walnut, 0.6)},
    f.lighting({11, 10}, {{5.5, 5, 4.5}, {9.5, 7.5, 2.5}, {6, 9.5, 2}}),

    f.hung("Door", "left", {1, 9.9, 0}, {1.4, 3}, {d.wood(d.rect(0, -192, 90, 192, 4), c.dark(c.red, 0.3)), d.solid(d.rect(16, -174, 58, 70, 24), c.indigo, {line = 2}), d.rivet(78, -88, 6)}),
    f.hung("DoorBell", "left", {2.5, 9.9, 2.7}, {0.7, 0.9}, {d.rod("M2-52Q24-64 24-40", c.iron, 3, 1), d.solid("M8-8Q14-14 14-30C14-44 34-44 34-30Q34-14 40-8Z", c.gold, {line = 2}), d.rivet(24, -5, 4)}, {tappable = true}),
    f.hung("HighWindow", "left", {5.2, 9.9, 2.9}, {1.8, 1.2}, false, {states = {
        {"Broken", highWindow(d.fill("M8-68H70L52-52L40-60L30-38L8-28ZM108-8H44L68-22L80-14L92-40L108-46Z", GLASS, 0.6))},
        {"Mended", highWindow({d.fill(d.rect(8, -68, 100, 60), GLASS, 0.3), d.rod("M58-68V-8", c.wood, 4, 1)})},
    }}),
    thing {"CuckooClock", at = {10.9, 5.4, 2.1}, size = CUCKOO, blocks = false, tappable = true, look = cuckooClock},
    f.hung("Sconce", "left", {3.9, 9.9, 2.2}, {1, 1}, f.sconce()),
    f.hung("FarSconce", "right", {10.9, 1.9, 2.6}, {1, 1}, f.sconce()),
    wallClock("WallClock1", "left", {7.3, 9.9, 2.7}, c.plum, 2),
    wallClock("WallClock2", "right", {10.9, 7, 2.4}, c.teal, 10),
    wallClock("WallClock3", "right", {10.9, 8.4, 2}, c.red, 5),
    wallClock("WallClock4", "right", {10.9, 0.6, 1.9}, c.walnut, 7),
    f.hung("ShopSign", "left", {8.7, 9.9, 3}, {1.4, 1.3}, {f.cog(44, -42, 38, c.brass), f.clockFace(44, -42, 29, c.gold, 3)}),

    thing {"Shelves", at = {8.4, 9.3}, size = SHELF, look = f.standing("Shelves", SHELF, {block({0, 0}, SHELF, c.walnut), iso.right({0, 0}, shelves)})},
    thing {"TallClock", at = {10, 3.6}, size = TALL, tappable = true, states = {
        {"Shut", tallClock("TallClockShut", {d.stroke(d.rect(9, -118, 36, 108, 14), c.brass, 3), d.rivet(39, -62, 3)})},
        {"Open", tallClock("TallClockOpen", {
            d.fill(d.rect(9, -118, 36, 108, 14), c.ink), d.wood("M9-118L-22-96V12L9-10Z", c.walnut), d.solid("M30-58L26-76L33-70L36-82L40-69L46-74L42-56Z", c.orange, {line = 1, bevel = 1}),
        })},
    }},
    thing {"Clutter", at = {5.2, 7.6}, size = HEAP, states = {
        {"Strewn", iso.sprite("StrewnCogs", HEAP, iso.top({0, 0}, times(16, function(index)
            return f.cog(math.random(110), -math.random(100), math.random(7, 15), ({c.brass, c.silver, c.gold})[index % 3 + 1])
        end)))},
        {"Tidied", iso.sprite("BoxedCogs", HEAP, {at(0.3, 0.3, 0, f.crate({1.1, 1, 0.55}, c.wood)), at(0.85, 0.8, 0.55, {f.cog(-18, -6, 14, c.brass), f.cog(16, -10, 17, c.silver), f.cog(0, 2, 11, c.gold)})})},
    }},
    thing {"Pedestal", at = {8, 6.6}, size = PEDESTAL, states = {{"Empty", pedestal("EmptyPedestal", false)}, {"Nightingale", pedestal("PedestalWithBird", f.nightingale())}}},
    thing {"Ledger", at = {0.6, 5}, size = DESK, tappable = true, look = f.standing("Ledger", DESK, {
        block({0.05, 0.05}, {1, 1.9, 1}, c.mix(c.walnut, c.red, 0.2)), block({0, 0, 1}, {1.1, 2, 0.12}, c.wood),
        iso.top({0, 0, 1.12}, {d.solid(d.rect(12, -78, 46, 64, 3), c.parchment, {line = 1.5, bevel = 1}), d.stroke("M12-46H58", c.sepia, 2), d.stroke("M22-72V-52M32-72V-52M42-72V-56M22-40V-20M32-40V-24", c.sepia, 1.5, 0.7)}),
        at(0.55, 1.6, 1.12, {f.drum(8, 10, c.ink), d.solid("M0-10Q2-40 20-48Q18-24 0-10Z", c.cream, {line = 1, bevel = 1})}),
    })},
    f.prop("Fern", {9.9, 0.3}, {0.8, 0.8, 1.7}, f.fern(c.orange)),
    f.prop("OilDrum", {0.4, 0.5}, {0.9, 0.9, 1.1}, {f.drum(32, 58, c.dark(c.teal)), d.at(0, -58, {f.cog(-8, -10, 14, c.brass), f.cog(14, -6, 9, c.silver)})}),
    -- Along the front wall towards the lamp, so that a choice of its look frames it beside its panel and its buttons
    -- at every screen shape, with the room above it.
    f.customizable(UID, {"Workbench", at = {6.2, 0.6}, size = {2.6, 1.1, 1.5}}, workbench),
    -- Behind the bench as the room is seen, and far enough back that the bench hides none of it and that the dialog's
    -- balloon does not either: on a wide screen the front border holds the view at the bench so far back that the
    -- floor just behind the bench lies under the balloon.
    thing {"Pendulum", at = {7.4, 3.6}, size = PENDULUM,
        look = iso.sprite("Pendulum", PENDULUM, iso.top({0, 0}, d.shadow({d.rod("M14-22H70", c.brass, 5, 1.5), d.ball(78, -22, 11, c.gold, 1.5)}, 3))),
        with.Animator {stateMachine = rolling}, with.EngineAnimator {}, with.EngineAnimatedView {animator = "."}},
    f.customizable(UID, {"Lamp", at = {8.9, 0.8}, size = {0.8, 0.8, 2.7}}, lamp),

    -- Below the cogs, a step in front of the pedestal: near enough to the front that on a wide screen the view that
    -- leaves those who talk at Talk_1 and Talk_2 above the dialog's balloon still shows him whole below the top line.
    node {"DrummerPlace", with.IsoObject {position = {6.6, 6.2, 0}, size = {cast.footing, cast.footing, 1.3}},
        node {"Drummer", with.Animator {stateMachine = marching}, with.EngineAnimator {}, with.IsoCharacter3DView {figure = "../Figure"}},
        view.figure {"Figure", data = drummerRigs, idle = "Idle_b"},
    },

    point {"Entrance", at = {1.5, 9}, facing = "SE"},
    point {"Centre", at = {5.5, 4.5}},
    point {"Talk_1", at = {4, 5.5}, facing = "E"},
    point {"Talk_2", at = {6, 3.5}, facing = "W"},
    point {"Talk_3", at = {6.5, 5.5}, facing = "S"},
    point {"Talk_4", at = {3.5, 3}, facing = "N"},
    -- Under the high window, in from the door, so that in the window's view the portraits on the left leave him whole,
    -- and clear of whoever stands at the clutter.
    point {"At_HighWindow", at = {3.3, 9.5}, facing = "NE"},
    point {"At_TallClock", at = {9, 3}, facing = "N"},
    -- Before the clutter's left corner, between those at Talk_1 and at the high window and clear of both.
    point {"At_Clutter", at = {4.3, 8.2}, facing = "NE"},
    point {"At_Pedestal", at = {8.5, 5.5}, facing = "NW"},
    point {"At_Workbench", at = {5.5, 2.5}, facing = "SE"},
    -- Before the bench, between the ledger and the bench, where those who watch a choice of its look stand clear of its
    -- panel and low enough in the room for a 32:9 view of the bench.
    point {"Bench_Watch_1", at = {3.15, 5.3}, facing = "SE"},
    point {"Bench_Watch_2", at = {3.25, 7.05}, facing = "SE"},
    -- Just beyond the pendulum, turned to it and to Tock at Talk_2, and clear of him and of the balloon and the
    -- portraits in the view at the bench.
    point {"At_Pendulum", at = {9.2, 4.5}, facing = "SW"},
    point {"At_Lamp", at = {8, 2.5}, facing = "SE"},
    -- On the open floor in front, between the ledger and Mistress Tock and below the crate and the drummer: further
    -- back the pin stood over the drummer, whose hat peeked out beside it as if a piece of the timer's bar had stayed
    -- behind. Any nearer the front, it would stand on the bottom line of a wide screen.
    location.marker {"mission_action_4_0", at = {2.7, 3.5, 1}},
    -- Where the camera stands for a conversation. A view that is centred on the feet of those who talk leaves their heads
    -- under the top of the letterbox on a wide screen, whose view is the shortest, so each of these lies behind where
    -- they stand: a tile and a quarter back lifts the view by 0.8 of a unit, which keeps their heads between the
    -- letterbox and the dialog's panel at every screen shape.
    -- Between Talk_1 and Talk_2, and by the high window. The views do not reach the window across, so that one stands
    -- towards it, where the border holds a view back a little; whoever talks at the window stands beside a portrait,
    -- and only a tile back keeps the head clear of it.
    location.marker {"TalkView", at = {6.25, 5.75}},
    location.marker {"HighWindowView", at = {6.16, 6.66}},
    -- At the bench, where the pendulum lies above the dialog's balloon and those who talk of it stand whole below the
    -- letterbox; on a wide screen the front border holds it back to the lowest view there is.
    location.marker {"WorkbenchView", at = {6.8, 4.7}},
    cast.everyone {at = {3, 7}},
})
