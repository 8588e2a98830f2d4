-- What every figure can do. Each entry takes the view and gives an animation of the parts that kit.cast.figure builds:
-- "hips", "trunk", "head", "tail", and "Leg", "Arm" and "Forearm" of the sides "lead" and "off". The figure faces right,
-- and the lead arm is the one that gestures; the off arm may hold something, so it keeps fairly still.
local m = require "kit.motion"

local gestures = {}

--- Eases from rest to the value, holds it, and is back at rest after `time`.
local function held(value, time, rest)
    rest = rest or 0
    return {{0, rest}, {0.28, value, "OutBack"}, {time - 0.3, value}, {time, rest, "InOutSine"}}
end

--- Passes through the values at even steps, from rest to rest.
local function through(time, values)
    local keys = {{0, 0}}
    for index, value in ipairs(values) do
        keys[index + 1] = {time * index / (#values + 1), value, "InOutSine"}
    end
    keys[#keys + 1] = {time, 0, "InOutSine"}
    return keys
end

local function showing(mood, time) return {attachment = {{0, "default"}, {0.1, mood}, {time - 0.2, "default"}}} end

--- The lead paw goes to the chin.
local function pawToChin(view, time)
    local isSide = view.sin > 0.9
    return {leadArm = {rotation = held(isSide and 62 or view.isBack and 40 or -58, time)}, leadForearm = {rotation = held((isSide or view.isBack) and 105 or -132, time)}}
end

-- Loops

function gestures.Idle()
    local function twice(motion) return m.repeated(2, motion) end
    return {
        trunk = twice(m.breathe {time = 2.2, amount = 0.018}), tail = twice(m.sway {time = 2.2, degrees = 6}),
        head = {m.sway {time = 4.4, degrees = 1.6}, {attachment = {{0, "default"}, {1.5, "Blink"}, {1.63, "default"}, {3.9, "Blink"}, {4.03, "default"}}}},
        leadArm = twice(m.sway {time = 2.2, degrees = 2}), offArm = twice(m.sway {time = 2.2, degrees = -2}),
    }
end

function gestures.Walk(view)
    local time = 0.56
    local function leg(sign)
        local reach, lift = -7 * view.cos * sign, 11
        local first, second = sign > 0 and lift or 0, sign > 0 and 0 or lift
        return {
            m.sway {time = time, degrees = 34 * view.sin * sign},
            y = {{0, first}, {time / 4, reach, "InOutSine"}, {time / 2, second, "InOutSine"}, {time * 0.75, -reach, "InOutSine"}, {time, first, "InOutSine"}},
        }
    end
    local swing = 6 + 20 * view.sin
    return {
        leadLeg = leg(1), offLeg = leg(-1),
        hips = {y = {{0, 5}, {time / 4, -2, "InOutSine"}, {time / 2, 5, "InOutSine"}, {time * 0.75, -2, "InOutSine"}, {time, 5, "InOutSine"}}},
        trunk = m.sway {time = time, degrees = 1 + 2 * math.abs(view.cos)}, head = m.sway {time = time, degrees = -2},
        leadArm = m.sway {time = time, degrees = -swing}, offArm = m.sway {time = time, degrees = swing * 0.6},
        leadForearm = {rotation = 20 * view.sin}, tail = m.sway {time = time, degrees = 9},
    }
end

function gestures.Talk()
    local syllables = map({0, 0.1, 0.24, 0.36, 0.48, 0.62, 0.82, 1.1, 1.22, 1.34, 1.5, 1.62, 1.76}, function(at, index)
        return {at, index % 2 == 0 and "Happy" or "default"}
    end)
    return {
        head = {attachment = syllables, rotation = through(2, {3, -2, 2, -3})}, trunk = m.breathe {time = 2}, tail = m.sway {time = 2, degrees = 7},
        leadArm = {rotation = through(2, {20, 12, 24, 10})}, leadForearm = {rotation = through(2, {75, 45, 85, 40})},
    }
end

-- One-shots for scripts

function gestures.Think(view)
    return merge(pawToChin(view, 1.9), {head = {showing("Thinking", 1.9), rotation = through(1.9, {6, 7, 4, 7})}, tail = m.sway {time = 1.9}})
end

function gestures.Point()
    return {
        leadArm = {rotation = held(82, 1.3)}, leadForearm = {rotation = held(14, 1.3), attachment = {{0, "default"}, {0.1, "pointing"}, {1.15, "default"}}},
        trunk = {rotation = held(-5, 1.3)}, head = {showing("Happy", 0.8), rotation = held(4, 1.3)}, tail = {rotation = held(-14, 1.3)},
    }
end

function gestures.Nod()
    return {head = {showing("Blink", 0.9), y = through(0.9, {-9, 0, -9}), rotation = through(0.9, {-7, 0, -7})}, trunk = {rotation = through(0.9, {-2})}}
end

function gestures.Surprise()
    return {
        hips = m.hop {time = 0.36, height = 36}, trunk = {m.squash {at = 0.34, amount = 0.08}, rotation = held(5, 1.2)}, head = showing("Surprised", 1.2),
        leadArm = {rotation = held(55, 1.2)}, leadForearm = {rotation = held(85, 1.2)}, offArm = {rotation = held(-30, 1.2)}, tail = {rotation = held(-24, 1.2)},
    }
end

function gestures.Cheer()
    return {
        hips = m.repeated(2, m.hop {time = 0.45, height = 34}), head = {showing("Happy", 1.3), rotation = held(5, 1.3)},
        leadArm = {rotation = held(118, 1.3)}, leadForearm = {rotation = through(1.3, {45, 15, 45})}, offArm = {rotation = held(-40, 1.3)},
        tail = m.wobble {time = 1.3, degrees = 18},
    }
end

function gestures.Yawn(view)
    return merge(pawToChin(view, 1.9), {head = {showing("Yawn", 1.9), rotation = held(10, 1.9)}, trunk = {scaleY = held(1.04, 1.9, 1)}})
end

-- Approvals, which greet the player after a won level

function gestures.ThumbsUp()
    return {
        leadArm = {rotation = held(62, 1.6)}, leadForearm = {rotation = held(104, 1.6), attachment = {{0, "default"}, {0.1, "thumb"}, {1.4, "default"}}},
        head = {showing("Happy", 1.6), rotation = held(-6, 1.6)}, trunk = m.squash {amount = 0.05},
    }
end

function gestures.Applause()
    local function claps(sign) return {rotation = through(1.8, times(9, function(beat) return sign * (beat % 2 == 1 and 92 or 122) end))} end
    return {
        leadArm = {rotation = held(-26, 1.8)}, leadForearm = claps(-1), offArm = {rotation = held(26, 1.8)}, offForearm = claps(1),
        head = {showing("Happy", 1.8), rotation = through(1.8, {4, -4, 4})},
    }
end

--- The off paw holds something up before the chest and the lead paw comes to it; with `strokes`, it moves to and fro
--- by about `reach` degrees, small ones by default as a writing hand does.
local function pawsTogether(view, time, strokes, reach)
    local isSide, isBack = view.sin > 0.9, view.isBack
    local leadArm, leadForearm = isSide and 40 or isBack and 24 or -30, (isSide or isBack) and 78 or -84
    local forearm = held(leadForearm, time)
    if strokes then
        forearm = {{0, 0}, {0.3, leadForearm, "OutBack"}}
        for stroke = 1, strokes do
            forearm[#forearm + 1] = {0.3 + (time - 0.6) * stroke / strokes, leadForearm + (stroke % 2 == 0 and 1 or -0.7) * (reach or 7), "InOutSine"}
        end
        forearm[#forearm + 1] = {time - 0.3, leadForearm}
        forearm[#forearm + 1] = {time, 0, "InOutSine"}
    end
    return {
        offArm = {rotation = held(isSide and 30 or isBack and -20 or 34, time)}, offForearm = {rotation = held(isSide and 82 or isBack and -70 or 96, time)},
        leadArm = {rotation = held(leadArm, time)}, leadForearm = {rotation = forearm},
    }
end

--- The prop "Flag" waves high above the head.
function gestures.WaveFlag()
    local time = 2.4
    return {
        leadArm = {rotation = held(150, time)}, leadForearm = {rotation = through(time, {20, -10, 20, -10, 20, -10, 20})},
        hips = m.repeated(2, m.hop {time = 0.5, height = 18}), head = {showing("Happy", time), rotation = held(6, time)},
        offArm = {rotation = held(-24, time)}, tail = m.wobble {time = time, degrees = 16},
        events = {{0.2, "FlagAnimationStart"}, {time - 0.25, "FlagAnimationStop"}},
    }
end

--- Holds the prop "Petard" up high and gives it a jerk on the event "PartyPopper", which throws out the prop of that
--- name; then hops for joy.
function gestures.PartyPopper()
    local time, pop = 2.5, 0.75
    return {
        leadArm = {rotation = held(135, time)}, leadForearm = {rotation = {{0, 0}, {0.3, 20, "OutBack"}, {pop - 0.1, 28}, {pop, 8, "OutQuad"}, {time - 0.3, 12}, {time, 0, "InOutSine"}}},
        offArm = {rotation = {{0, 0}, {0.35, -40, "OutBack"}, {pop - 0.05, -46}, {pop + 0.1, -18, "OutQuad"}, {time - 0.3, -18}, {time, 0, "InOutSine"}}},
        hips = m.delay(pop, m.repeated(2, m.hop {time = 0.45, height = 24})), trunk = m.delay(pop, m.squash {amount = 0.06}),
        head = {attachment = {{0, "default"}, {0.2, "Thinking"}, {pop, "Surprised"}, {pop + 0.25, "Happy"}, {time - 0.2, "default"}}, rotation = held(8, time)},
        tail = m.delay(pop, m.wobble {time = 1.2, degrees = 20}),
        events = {{pop, "PartyPopper"}},
    }
end

-- Habits, which a character shows when left alone

gestures.Ponder = gestures.Think

function gestures.LookAround()
    return {head = {showing("Thinking", 2.4), rotation = through(2.4, {8, 8, -8, -8}), x = through(2.4, {-6, -6, 7, 7})}, trunk = {rotation = through(2.4, {3, 3, -3, -3})}}
end

function gestures.PatPockets()
    return {
        head = {showing("Surprised", 1.8), rotation = held(-9, 1.8), y = held(-5, 1.8)}, trunk = {rotation = through(1.8, {2, -2, 2})},
        leadArm = {rotation = held(14, 1.8)}, leadForearm = {rotation = through(1.8, {-80, -45, -80, -45, -80})},
        offArm = {rotation = held(-12, 1.8)}, offForearm = {rotation = through(1.8, {35, 65, 35, 65, 35})},
    }
end

function gestures.Bounce()
    return {hips = m.repeated(3, m.hop {time = 0.36, height = 16}), head = showing("Happy", 1.3), tail = m.wobble {time = 1.3, degrees = 20}}
end

function gestures.Wave()
    return {leadArm = {rotation = held(95, 1.6)}, leadForearm = {rotation = through(1.6, {75, 30, 75, 30, 75})}, head = {showing("Happy", 1.6), rotation = held(6, 1.6)}}
end

function gestures.Doze()
    local sinking = {{0, 0}, {2, -13, "InOutSine"}, {2.2, 4, "OutBack"}, {2.9, 0, "InOutSine"}}
    return {head = {rotation = sinking, y = sinking, attachment = {{0, "Blink"}, {2.05, "Surprised"}, {2.7, "default"}}}}
end

function gestures.Stretch(view) return merge(gestures.Yawn(view), {leadArm = {rotation = held(125, 1.9)}, leadForearm = {rotation = held(35, 1.9)}}) end

--- A note in the notebook, which the rig's props "Notebook" and "Pencil" show while it lasts.
function gestures.WriteInNotebook(view)
    local time = 3
    return merge(pawsTogether(view, time, 9), {
        head = {showing("Thinking", time), rotation = held(-7, time), y = held(-6, time)}, trunk = {rotation = held(-2, time)},
        events = {{0.25, "NotebookAnimationStart"}, {0.4, "PencilAnimationStart"}, {time - 0.45, "PencilAnimationStop"}, {time - 0.3, "NotebookAnimationStop"}},
    })
end

--- Brushes the dust off the sleeve that the off paw holds out, in long strokes, and is pleased with it.
function gestures.Clean(view)
    local time = 2.2
    return merge(pawsTogether(view, time, 6, 24), {
        head = {attachment = {{0, "default"}, {0.1, "Blink"}, {time - 0.7, "Happy"}, {time - 0.2, "default"}}, rotation = held(-8, time), y = held(-5, time)},
        trunk = {rotation = held(3, time)}, tail = m.sway {time = time, degrees = 6},
    })
end

--- Swings both arms up and down and hops with the feet apart, twice over.
function gestures.WarmUp()
    local time, beats = 2, 4
    local function arm(sign) return {rotation = through(time, times(beats, function(beat) return sign * (beat % 2 == 1 and 150 or 25) end))} end
    local function leg(sign) return {rotation = through(time, times(beats, function(beat) return sign * (beat % 2 == 1 and 12 or 2) end))} end
    return {
        leadArm = arm(1), offArm = arm(-1), leadLeg = leg(1), offLeg = leg(-1), leadForearm = {rotation = held(15, time)}, offForearm = {rotation = held(-15, time)},
        hips = m.repeated(beats, m.hop {time = time / beats, height = 22}), head = {showing("Happy", time), rotation = through(time, {3, -3, 3, -3})},
        tail = m.wobble {time = time, degrees = 14},
    }
end

--- Sighs, lets the head hang, and taps a foot.
function gestures.GetBored()
    local time = 2.6
    return {
        trunk = {scaleY = {{0, 1}, {0.6, 1.05, "InOutSine"}, {1.2, 0.97, "InOutSine"}, {time, 1, "InOutSine"}}, rotation = held(-3, time)},
        head = {showing("Blink", time), rotation = through(time, {-4, -12, -6, -12}), y = held(-10, time)},
        leadLeg = {rotation = through(time, {0, 9, 0, 9, 0, 9, 0})}, tail = {rotation = through(time, {-12, 0, -12, 0})},
        leadArm = {rotation = held(-6, time)}, offArm = {rotation = held(6, time)},
    }
end

--- A long yawn behind the paw, and a shake of the head to wake up.
function gestures.Yawns(view)
    local time = 2.6
    return merge(pawToChin(view, 1.9), {
        head = {attachment = {{0, "default"}, {0.1, "Yawn"}, {1.8, "Blink"}, {2.05, "Surprised"}, {time - 0.15, "default"}}, rotation = {{0, 0}, {0.4, 12, "OutSine"}, {1.7, 10}, {1.95, -6, "InOutSine"}, {2.15, 6, "InOutSine"}, {2.35, -4, "InOutSine"}, {time, 0, "InOutSine"}}},
        trunk = {scaleY = {{0, 1}, {0.5, 1.05, "OutSine"}, {1.7, 1.04}, {2, 1, "InOutSine"}}}, offArm = {rotation = held(-18, 1.9)},
        tail = {rotation = held(-16, time)},
    })
end

--- Raises the off wrist to look at his watch, and taps a foot.
function gestures.Waiting(view)
    local time = 2.6
    local isSide, isBack = view.sin > 0.9, view.isBack
    return {
        offArm = {rotation = held(isSide and 30 or isBack and -20 or 34, time)}, offForearm = {rotation = held(isSide and 82 or isBack and -70 or 96, time)},
        head = {attachment = {{0, "default"}, {0.3, "Thinking"}, {time - 0.2, "default"}}, rotation = {{0, 0}, {0.3, -9, "OutBack"}, {1.3, -9}, {1.6, 4, "InOutSine"}, {time - 0.3, 4}, {time, 0, "InOutSine"}}},
        leadLeg = {rotation = through(time, {8, 0, 8, 0, 8, 0})}, tail = m.repeated(2, m.sway {time = time / 2, degrees = 8}),
    }
end

function gestures.Hum()
    return {head = {showing("Blink", 2.4), rotation = through(2.4, {7, -7, 7, -7})}, trunk = {rotation = through(2.4, {3, -3, 3, -3})}, tail = {rotation = through(2.4, {-14, 14, -14, 14})}}
end

return strict(gestures, "gesture")
