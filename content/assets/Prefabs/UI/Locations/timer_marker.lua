-- The marker of a timed action: an hourglass on a pin while the timer runs, and a tick once it is up.
local c = require "kit.palette"
local d = require "kit.draw"
local m = require "kit.motion"
local ui = require "kit.ui"
local view = require "kit.view"
local world = require "kit.world"

local LAYER, HEAD, BAR_WIDTH, SHOWN = "Location - Overlay", 112, 1.24, 2 + 4 + 8

sprite("Pin", {180, 400}, d.shadow {
    d.brassPlate(d.polygon({-36, -66, 36, -66, 0, 0}, 5)),
    d.brassFrame(0, -HEAD, 136, 136, 68, 11, function(face) return {d.fill(face, d.lit(c.teal)), d.inset(face, 7)} end),
})

local glass = "M-22-34H22C22-10 5-8 5 0S22 10 22 34H-22C-22 10-5 8-5 0S-22-10-22-34Z"
sprite("Hourglass", {90, 110}, d.shadow({
    d.solid(glass, "#cdeefa", {line = 3, bevel = 2, inside = d.fill("M-22-16H22L2 0V16L24 34H-24L-2 16V0Z", c.amber)}),
    d.wood(d.box(0, -37, 58, 10, 4), nil, {line = 3}), d.wood(d.box(0, 37, 58, 10, 4), nil, {line = 3}),
}, 2))

sprite("Track", {150, 50}, d.shadow(d.brassFrame(0, 0, 138, 32, 16, 4, function(slot) return d.fill(slot, c.ink) end), 2))
sprite("Sand", {40, 18, border = {9, 0, 9, 0}}, d.fill(d.box(0, 0, 40, 18, 9), d.linear {"#fff0a0", c.gold, "#e8961e"}))

local done = {hourglass = {alpha = 0}, tick = {alpha = 1}}
local rig = skeleton("Marker", {
    {"pin", {"glow", sprite = "Kit/Glow", color = c.amber, additive = true, y = HEAD, alpha = 0, scale = 1.4},
        {"frame", sprite = "Pin"}, {"hourglass", sprite = "Hourglass", y = HEAD}, {"tick", sprite = "Kit/Check", y = HEAD, scale = 0.75, alpha = 0}},
    animations = {
        Appear = {pin = m.pop {time = 0.45}},
        Proceed = {hourglass = {rotation = {{1.6, 0}, {2.4, -360, "InOutSine"}}}},
        TimeUp = {pin = m.squash(), hourglass = m.vanish(), tick = {m.pop {at = 0.2}, alpha = 1}, glow = m.burst {at = 0.2}},
        Completed = merge(done, {pin = {m.hop {time = 0.5, height = 22}, m.squash {at = 0.5, amount = 0.1}}, glow = m.glimmer {time = 1.4}}),
        Disappear = merge(done, {pin = m.vanish {time = 0.35}}),
    },
})

template("LocationTimerMarker", ui.states("LocationTimerMarkerStateBehaviour", world.group {
    sortingLayer = LAYER,
    with.IsoObject {size = {0.1, 0.1, 0.1}},
    with.UILocationTimerMarker {stateBehaviour = ".", progressBar = "Body/Bar", collider = ".", animatedView = "Body/Pin"},
    with.PolygonCollider2D {points = {{0, -0.1}, {0.85, 0.7}, {0.85, 2}, {-0.85, 2}, {-0.85, 0.7}}},
    node {
        "Body", ui.shownIn(SHOWN),
        view.animated {"Pin", data = rig},
        node {
            "Bar", position = {0, 2.04},
            with.UILocationTimerMarkerProgressBar {
                fill = "Sand", emptyPosition = {0.09 - BAR_WIDTH / 2, 0}, fullPosition = {0, 0}, emptySize = {0.18, 0.18}, fullSize = {BAR_WIDTH, 0.18},
            },
            world.sprite {"Track", sprite = "Track", order = 1},
            world.sprite {"Sand", sprite = "Sand", order = 2, with.SpriteRenderer {drawMode = "Sliced", size = {0.18, 0.18}}},
        },
    },
}))
