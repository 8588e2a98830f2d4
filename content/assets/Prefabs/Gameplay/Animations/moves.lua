-- What accompanies the moves of elements: their entrance, swaps, hints, the shuffle and a crystal's way out of a casket.
-- Parts without a sprite are bones that the views of elements ride on.
local c = require "kit.palette"
local d = require "kit.draw"
local fx = require "_effects"
local m = require "kit.motion"
local world = require "kit.world"

local CELL, LAYER = fx.CELL, fx.LAYER
local effect, light, pooled = fx.effect, fx.light, fx.pooled

sprite("MoveRing", {160, 160}, d.halo(d.stroke(d.circle(0, 0, 56), c.white, 5), c.white, 7))
sprite("MoveSwoosh", {200, 100}, d.blur(1.5, d.fill("M-80 14Q0-58 80 14Q0-36-80 14Z", d.linear({"#ffffff00", "#ffffffff"}, 0))))

effect("FieldAppear", {
    {"Field"},
    {"Element"},
    animations = {
        -- Over before the first element is, which then takes its place on a field of full size.
        FieldAppear = {Field = m.pop {from = 0.6, time = 0.42}},
        ElementAppear = {Element = {m.pop {time = 0.38}, m.fadeIn {time = 0.15}}},
    },
})

local function swoosh(towards)
    return {x = {{0, -18 * towards}, {0.3, 18 * towards, "OutCubic"}}, alpha = {{0, 0}, {0.08, 0.8}, {0.3, 0, "InQuad"}}}
end

effect("Swap", {
    light("glow", "Glow", {color = c.amber}),
    light("over", "MoveSwoosh", {y = 30}),
    light("under", "MoveSwoosh", {y = -30, rotation = 180}),
    animations = {Swap = {over = swoosh(1), under = swoosh(-1), glow = m.burst {from = 0.2, to = 0.55, time = 0.3}}},
})

-- Every loop of a hint is as long as the nudge that the board adds to it.
local PERIOD = 1.5

local function twinkle(at) return {m.burst {at = at, from = 0.1, to = 0.7, time = 0.5}, m.spin {at = at, time = 0.5, degrees = 90}} end

local function attracted(towards)
    local near = 16 * towards
    return {
        x = {{0, 0}, {0.3, near, "InQuad"}, {0.5, near / 3, "OutQuad"}, {0.7, near, "InQuad"}, {1, 0, "InOutSine"}},
        scale = {{0, 1}, {0.3, 1.1}, {0.7, 1.1}, {1, 1, "InOutSine"}},
    }
end

effect("MoveHint", {
    light("glow", "Glow", {color = c.amber, scale = 0.72}),
    light("ring", "MoveRing"),
    light("echo", "MoveRing"),
    light("spark", "Sparkle", {x = -28, y = 30}),
    {"Left", x = -CELL / 2},
    {"Right", x = CELL / 2},
    animations = {
        Glow = {glow = {alpha = {{0, 0}, {0.4, 0.6, "OutSine"}, {1.2, 0, "InOutSine"}}}, spark = twinkle(0.25), duration = PERIOD},
        DoubleTap = {ring = m.burst {from = 0.4, to = 1.2}, echo = m.burst {at = 0.28, from = 0.4, to = 1.3}, duration = PERIOD},
        SuperComboHint = {Left = attracted(1), Right = attracted(-1), duration = PERIOD},
        SuperComboEffect = {
            glow = m.burst {at = 0.2, time = 0.9, to = 1.5},
            ring = m.burst {at = 0.28, from = 0.2, to = 0.9},
            echo = m.burst {at = 0.68, from = 0.2, to = 1.1},
            duration = PERIOD,
        },
    },
})

local arrow = {
    d.rod("M-74-26A78 78 0 0 1 52-58", c.cream, 20),
    d.solid("M30-34L80-26L72-82Z", c.cream),
}
sprite("ShuffleArrows", {240, 240}, d.shadow(d.rosette(2, arrow), 3))
sprite("ShuffleMedallion", {340, 340}, d.shadow({
    d.brassPlate(d.circle(0, 0, 146)),
    d.solid(d.circle(0, 0, 124), c.plum, {inside = d.glow(0, 0, 110, c.violet, 0.6)}),
    d.rosette(12, d.rivet(0, -135, 4.5)),
    d.gem({0, -36, 30, -12, 20, 28, -20, 28, -30, -12}, c.aqua),
}, 8))

effect("Shuffle", {
    light("rays", "Rays", {color = c.amber}),
    {"medallion", sprite = "ShuffleMedallion", {"arrows", sprite = "ShuffleArrows"}},
    animations = {
        ShowLabel = {
            rays = {m.burst {time = 1.3, from = 0.6, to = 1.8}, m.spin {time = 1.3, degrees = -60}},
            medallion = {m.pop(), m.vanish {at = 0.95, time = 0.3}},
            arrows = {rotation = {{0.15, 0}, {1.1, -540, "InOutSine"}}},
            events = {{0.9, "Ready"}},
        },
    },
})

effect("CasketReplace", {
    {"Target"},
    {"Source"},
    light("glow", "Glow"),
    light("ring", "MoveRing"),
    animations = {
        CasketReplace = {Target = m.vanish {time = 0.15}, Source = m.pulse {to = 1.25}},
        CasketReplaceEffect = {glow = m.burst {to = 0.9, time = 0.3}, ring = m.burst {to = 1.2, time = 0.3}},
    },
})

local function trail(state, color)
    return node {
        state,
        with.ActiveChangeState {stateObject = "..", targetObject = "Sparks", activeStates = {state}},
        world.sparks {
            sprite = "Sparkle", color = color, sortingLayer = LAYER,
            with.ParticleSystem {burst = 0, looping = true, worldSpace = true, rateOverDistance = 9, speed = {0.1, 0.6}},
        },
    }
end

template("CasketTail", node {
    pooled(),
    with.StateObject {states = {"White", "Green", "Blue"}, currentState = "White"},
    with.CasketTail {stateObject = "."},
    trail("White", c.cream), trail("Green", c.green), trail("Blue", c.aqua),
})
