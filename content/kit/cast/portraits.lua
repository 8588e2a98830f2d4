-- portraits(uid, further moods...) declares a character's pictures for the dialog panel. Calverin's are drawn for its
-- left side and everybody else's for its right, looking inwards. portraits(uid, {variant = "Festival"}, ...) draws them
-- in one of the character's variants, for a chapter whose story dresses it so and names its moods "spec:".
local body = require "kit.cast.body"
local busts = require "kit.busts"
local cast = require "kit.cast"
local d = require "kit.draw"

local WIDTH, HEIGHT = 520, 600

--- `paw` is where a raised paw is, from the middle of the head, and how far its arm leans.
local POSES = {
    Default = {turn = 10, look = {0.4, 0}},
    Happy = {turn = 8, tilt = -6, look = {0.3, 0}},
    Surprised = {turn = 4, tilt = -2, paw = {-128, 128, 10}},
    Worried = {turn = 10, tilt = 6, look = {-0.3, 0.4}},
    Thinking = {turn = 14, tilt = -7, paw = {56, 146, -16}},
    Angry = {turn = 16, tilt = 4, look = {0.6, 0}},
    Yawn = {turn = 8, tilt = -9, paw = {92, 140, -14}},
}

local function raisedArm(arms, size)
    return d.group {
        scale = size,
        d.solid("M-42 44H42C56 120 66 260 60 420H-60C-66 260-56 120-42 44Z", arms.sleeve, {line = 5, bevel = 7}),
        d.solid(d.box(0, 48, 98, 32, 12), arms.cuff), body.paw(arms.paw, 1.08),
    }
end

return function(uid, ...)
    local moods = {...}
    local character, bust = cast.character(uid), busts[uid:lower()]
    if type(moods[1]) == "table" then
        local variant = table.remove(moods, 1).variant
        character, bust = character.variants[variant](character), busts.dressed(uid, variant)
    end
    -- The small ones are drawn larger, though not so large that they seem the equals of the tall.
    local scale = (HEIGHT - 20) / (character.headHeight + 262) * (character.headHeight / 440) ^ 0.25
    local facing = uid == "Calverin" and 1 or -1
    for _, mood in ipairs {"Default", "Happy", "Surprised", "Worried", "Thinking", "Angry", table.unpack(moods)} do
        local pose = POSES[mood]
        local size = 0.55 + character.body.width / 1140
        local paw = pose.paw and d.group {
            x = pose.paw[1] * size, y = pose.paw[2] * size - character.headHeight, rotate = pose.paw[3], raisedArm(character.arms, size),
        }
        sprite(mood, {WIDTH, HEIGHT, pivot = {0.5, 0}}, d.group {scale = {facing * scale, scale}, bust(merge(pose, {mood = mood})), paw})
    end
end
