-- Calverin from the waist up, as he attends the start and the end of a level. He stands on the lower edge of the screen.
local busts = require "kit.busts"
local d = require "kit.draw"
local m = require "kit.motion"

--- The head turns about the neck, this far below its middle.
local NECK = 110

local function head(name, options)
    sprite("Head_" .. name, {440, 560}, d.shadow(busts.calverinHead(options), 5, 0.35))
    return {"Head_" .. name, y = NECK}
end

local faces = {}
for name, options in pairs {
    shut = {mood = "Blink"}, happy = {mood = "Happy", look = {0.5, 0}},
    thinking = {mood = "Thinking"},
    worried = {mood = "Worried", look = {0, -1}}, sighing = {mood = "Worried", lid = 1},
} do
    faces[name] = head(name, options)
end
sprite("Body", {560, 360, pivot = {0.5, 0}}, busts.calverinBody())
sprite("Arm", {220, 940}, d.shadow(busts.magnifier(), 5, 0.35))

local function face(keys) return {attachment = keys} end

--- Keys of how far the glass is raised: 0 at rest, 1 beside his head.
local function arm(keys)
    return {
        y = map(keys, function(key) return {key[1], 150 * key[2], key[3]} end),
        rotation = map(keys, function(key) return {key[1], 8 * key[2], key[3]} end),
    }
end

local function resting(faceName, blinkName)
    return {
        body = m.breathe {time = 4, amount = 0.012},
        head = {m.sway {time = 4, degrees = 2}, face {{0, faceName}, {2.6, blinkName}, {2.74, faceName}}},
        arm = m.sway {time = 4, degrees = -2},
    }
end

local function cheering(seconds)
    return {
        body = m.repeated(2, m.hop {time = 0.36, height = 26}),
        head = {m.wobble {time = seconds, degrees = 7, swings = 3}, face {{0, "happy"}}},
        arm = arm {{0, 0}, {0.3, 1, "OutBack"}, {0.55, 0.7, "InOutSine"}, {0.8, 1, "InOutSine"}, {seconds, 0, "InOutSine"}},
        glint = m.burst {at = 0.3, time = 0.6, to = 2.2},
    }
end

skeleton("Detective", {
    {"body", sprite = "Body", y = -40,
        {"head", sprite = head("calm", {look = {0.7, 0}}), attachments = faces, y = busts.headHeight.calverin - NECK},
        {"arm", sprite = "Arm", x = 196, y = -70, rotation = -16,
            {"glint", sprite = "Kit/Sparkle", x = -30, y = 392, alpha = 0}}},
    mix = 0.15,
    animations = {
        Idle = resting("default", "shut"),
        LevelGoalsStart = {
            head = {rotation = {{0, 0}, {0.3, -7, "OutBack"}, {0.9, -7}, {1.2, 0, "InOutSine"}}, face {{0, "thinking"}, {0.7, "happy"}}},
            arm = arm {{0, 0}, {0.3, 1, "OutBack"}, {0.9, 1}, {1.2, 0, "InOutSine"}},
            glint = m.burst {at = 0.5, time = 0.5, to = 2},
        },
        LevelCompleteStart = cheering(1.3),
        LevelCompleteReward = merge(cheering(1.8), {events = {m.sound(0.05, "LevelCompleteRewardCalverinEmotions")}}),
        LevelFailed = {
            body = {scaleY = {{0, 1}, {0.4, 1.03, "OutSine"}, {0.9, 0.95, "InOutSine"}, {1.6, 1, "InOutSine"}}},
            head = {m.wobble {at = 0.6, time = 1, degrees = 6, swings = 3}, face {{0, "worried"}, {0.55, "sighing"}, {1.45, "worried"}}},
            arm = arm {{0, 0}, {0.9, -0.5, "InOutSine"}, {1.6, 0, "InOutSine"}},
        },
        LevelRestartIdle = resting("worried", "sighing"),
    },
})
