-- The art and the rigs of the tutorial's popup, and the gloved hand that shows a swap.
local busts = require "kit.busts"
local c = require "kit.palette"
local d = require "kit.draw"
local layout = require "kit.tutorial"
local m = require "kit.motion"
local ui = require "kit.ui"

-- The hint ---------------------------------------------------------------------------------------------------------

local function bone(name) return {name, x = layout[name][1], y = layout[name][2]} end

local READY = 0.15
local TEXT_CHANGE = {m.fadeOut {time = READY}, m.fadeIn {at = READY, time = 0.2}}
local JUMP = {m.vanish {time = READY, to = 0.85}, m.pop {at = READY, from = 0.85, time = 0.3}, TEXT_CHANGE}

skeleton("Hint", {
    bone "panel", bone "character", bone "text",
    animations = {
        Appear = {panel = {m.pop {from = 0.6}, m.fadeIn {time = 0.2}}, character = m.fadeIn {at = 0.1}, text = m.fadeIn {at = 0.2, time = 0.2}},
        ChangeStep = {panel = m.pulse {to = 1.03}, text = TEXT_CHANGE, events = {{READY, "Ready"}}},
        ChangeStepMoved = {panel = JUMP, character = TEXT_CHANGE, text = TEXT_CHANGE, events = {{READY, "Ready"}}},
        Disappear = {panel = {m.vanish {to = 0.7}, m.fadeOut()}, character = m.fadeOut {time = 0.2}, text = m.fadeOut {time = 0.12}},
    },
})

--- Between two blinks, the mouth opens at uneven times.
local SYLLABLES = {
    {0, "open"}, {0.14, "default"}, {0.26, "open"}, {0.36, "default"}, {0.52, "open"}, {0.72, "default"},
    {0.86, "open"}, {0.98, "default"}, {1.2, "open"}, {1.34, "default"},
}

local function speaker(name, who, scale)
    local function head(suffix, mood)
        sprite(name .. suffix, {300, 300}, d.group {scale = scale, busts[who .. "Head"] {mood = mood, turn = 15, look = {0.5, 0.1}}})
        return name .. suffix
    end
    sprite(name .. "Body", {300, 240}, d.group {scale = scale, busts[who .. "Body"]()}, {pivot = {0.5, 0}})
    skeleton(name, {
        {"body", sprite = name .. "Body", {
            "head", sprite = head("Head", "Default"), y = busts.headHeight[who] * scale,
            attachments = {open = head("Talking", "Happy"), shut = head("Blinking", "Blink")},
        }},
        animations = {
            Appear = {body = m.pop {at = 0.1, from = 0.5}},
            Idle = {body = m.breathe {time = 3}, head = {m.sway {time = 3, degrees = 1.5}, m.blink {at = 2.2}}},
            Talk = {body = m.breathe {time = 1.5}, head = {m.sway {time = 1.5, degrees = 3}, {attachment = SYLLABLES}}},
            ChangeStepMoved = {body = m.squash {at = READY, amount = 0.08, time = 0.3}},
            Disappear = {body = m.vanish {to = 0.6}},
        },
    })
end

speaker("Calverin", "calverin", 0.38)
speaker("Orwen", "orwen", 0.38)

-- Pointers ---------------------------------------------------------------------------------------------------------

sprite("Arrow", {140, 120}, d.shadow {
    d.solid("M-52 0L-4-44V-20H50L40 0L50 20H-4V44Z", c.gold, {line = 4, bevel = 5}),
    d.gleam(-18, -14, 15, 4, -42),
})
skeleton("Arrow", {
    {"arrow", sprite = "Arrow", x = 58},
    animations = {
        Appear = {arrow = {m.pop(), m.slideIn {x = 50}}},
        Idle = {arrow = {x = {{0, 0}, {0.45, 22, "InOutSine"}, {0.9, 0, "InOutSine"}}}},
        Disappear = {arrow = m.vanish {time = 0.14}},
    },
})

sprite("Next", {84, 84}, d.shadow {
    d.brassPlate(d.circle(0, 0, 33)),
    d.solid(d.circle(0, 0, 26), c.green, {line = 2}),
    d.solid("M-8-14L15 0L-8 14Z", c.cream, {line = 2, bevel = 0}),
})
skeleton("Next", {
    {"icon"},
    animations = {
        Appear = {icon = m.pop()},
        Idle = {icon = {m.pulse {time = 0.6}}, duration = 1.2},
        Disappear = {icon = m.vanish {time = 0.14}},
    },
})

--- The tip of its finger is on the origin.
sprite("Hand", {300, 340}, d.shadow(d.group {
    rotate = -28,
    d.solid("M-15 10C-15-9 15-9 15 10V44C24 36 36 40 38 50C48 44 58 50 59 60C70 57 78 64 77 76C76 100 70 112 60 126H0"
        .. "C-14 112-30 96-42 76C-48 62-30 54-15 76Z", c.cream,
        {line = 3.5, bevel = 5, outline = c.ink, inside = d.stroke("M15 44V66M38 50V70M59 60V76M18 92V108M32 92V108M46 92V108", c.tan, 3)}),
    d.solid(d.box(30, 134, 76, 24, 8), c.plum, {line = 3}),
    d.rivet(52, 134),
}))

--- From the middle of one cell to that of its neighbour.
local HALF_CELL = 56

local function swap(name, axis, from)
    local press = {scale = {{0, 1.15}, {0.3, 0.95, "OutQuad"}, {1.05, 0.95}, {1.3, 1.15, "OutQuad"}}}
    local rig = skeleton(name, {
        {"finger", {"touch", sprite = "Kit/Glow", scale = 0.4, color = c.lamplight, additive = true}, {"hand", sprite = "Hand", scale = 0.85}},
        animations = {[name] = {
            finger = {{[axis] = {{0, from}, {0.4, from}, {1, -from, "InOutSine"}}}, m.fadeIn(), m.fadeOut {at = 1.15}},
            hand = press, touch = m.burst {at = 0.25, time = 0.7}, duration = 1.7,
        }},
    })
    template(name, ui.skeleton {data = rig, layer = "UI"})
end

swap("TutorialSwap", "y", -HALF_CELL)
swap("TutorialSwapHorizontal", "x", -HALF_CELL)
