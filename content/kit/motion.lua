-- Motions, for the animations of kit.skeleton and kit.machine.
--
-- A motion is a table of keyed properties: {y = {{0, 0}, {0.3, 40, "OutBack"}}, rotation = 5}. A key is a time, a value
-- and the ease that leads to it; a value without keys is held. Motions in a list play together, or in turn where they
-- key the same property: {m.pop(), m.fadeIn(), m.vanish {at = 2}}.
--
-- Every standard motion takes `at` (when it starts) and `time` (how long it lasts), in seconds, and the options that
-- its definition lists with their defaults.
local motion = {}

local function isKeyed(value) return type(value) == "table" and type(value[1]) == "table" end

--- The keys of a property that may be a held value.
function motion.keys(value) return isKeyed(value) and value or {{0, value}} end

--- Holds the last value of `earlier` until `later` begins.
local function inTurn(property, earlier, later)
    assert(later[1][1] >= earlier[#earlier][1] - 1e-9, ("two motions key \"%s\" at the same time"):format(property))
    local keys = {table.unpack(earlier)}
    for index, key in ipairs(later) do
        keys[#keys + 1] = index == 1 and {math.max(key[1], keys[#keys][1]), key[2], "Step"} or key
    end
    return keys
end

--- One table of keys by property, from a motion or a list of them.
function motion.combine(motions)
    local combined = {}
    for property, value in pairs(motions) do
        if type(property) == "string" then
            value = {[property] = motion.keys(value)}
        else
            value = value and motion.combine(value) or {}
        end
        for name, keys in pairs(value) do
            combined[name] = combined[name] and inTurn(name, combined[name], keys) or keys
        end
    end
    return combined
end

--- The same motions, `seconds` later and stretched by the factor `stretch`.
function motion.delay(seconds, motions, stretch)
    local delayed = {}
    for property, keys in pairs(motion.combine(motions)) do
        delayed[property] = map(keys, function(key) return {seconds + key[1] * (stretch or 1), key[2], key[3]} end)
    end
    return delayed
end

--- The time of the last key.
function motion.length(motions)
    local length = 0
    for _, keys in pairs(motion.combine(motions)) do
        length = math.max(length, keys[#keys][1])
    end
    return length
end

--- The same motions `count` times over.
function motion.repeated(count, motions)
    local length = motion.length(motions)
    return motion.combine(times(count, function(round) return motion.delay((round - 1) * length, motions) end))
end

--- Defines a standard motion by a shape that lasts from 0 to 1.
local function define(name, defaults, shape)
    motion[name] = function(options)
        for option in pairs(options or {}) do
            assert(option == "at" or defaults[option] ~= nil, ("%s has no option \"%s\""):format(name, option))
        end
        options = merge(defaults, options)
        return motion.delay(options.at or 0, shape(options), options.time)
    end
end

--- One round of a sine wave about `rest`, which loops without a seam.
local function wave(rest, amount)
    return {{0, rest}, {0.25, rest + amount, "OutSine"}, {0.75, rest - amount, "InOutSine"}, {1, rest, "InSine"}}
end

--- Swings that die away to 0.
local function dying(amount, swings)
    return times(swings + 2, function(index)
        local swing = index - 1
        local offset = swing == 0 and 0 or amount * (1 - (swing - 1) / swings) * (swing % 2 * 2 - 1)
        return {swing / (swings + 1), offset, "InOutSine"}
    end)
end

-- Coming and going

define("pop", {time = 0.35, from = 0}, function(o) return {scale = {{0, o.from}, {1, 1, "OutBack"}}} end)
define("vanish", {time = 0.25, to = 0}, function(o) return {scale = {{0, 1}, {1, o.to, "InBack"}}} end)
define("fadeIn", {time = 0.25, to = 1}, function(o) return {alpha = {{0, 0}, {1, o.to, "OutQuad"}}} end)
define("fadeOut", {time = 0.25, from = 1}, function(o) return {alpha = {{0, o.from}, {1, 0, "InQuad"}}} end)

define("slideIn", {time = 0.4, x = 0, y = 0, ease = "OutBack"}, function(o)
    return {o.x ~= 0 and {x = {{0, o.x}, {1, 0, o.ease}}}, o.y ~= 0 and {y = {{0, o.y}, {1, 0, o.ease}}}}
end)
define("slideOut", {time = 0.3, x = 0, y = 0, ease = "InBack"}, function(o)
    return {o.x ~= 0 and {x = {{0, 0}, {1, o.x, o.ease}}}, o.y ~= 0 and {y = {{0, 0}, {1, o.y, o.ease}}}}
end)

--- Grows while it lights up and fades: a glow, a ring, a puff.
define("burst", {time = 0.45, from = 0.3, to = 1.5}, function(o)
    return {scale = {{0, o.from}, {1, o.to, "OutCubic"}}, alpha = {{0, 0}, {0.15, 1}, {1, 0, "InQuad"}}}
end)

-- Answers, which end at rest

define("pulse", {time = 0.3, to = 1.15}, function(o) return {scale = {{0, 1}, {0.35, o.to, "OutQuad"}, {1, 1, "OutBack"}}} end)
define("shake", {time = 0.4, amount = 10, swings = 5}, function(o) return {x = dying(o.amount, o.swings)} end)
define("wobble", {time = 0.5, degrees = 10, swings = 4}, function(o) return {rotation = dying(o.degrees, o.swings)} end)
define("hop", {time = 0.4, height = 30}, function(o) return {y = {{0, 0}, {0.5, o.height, "OutQuad"}, {1, 0, "InQuad"}}} end)

define("squash", {time = 0.35, amount = 0.2}, function(o)
    local function axis(by) return {{0, 1}, {0.3, 1 + by, "OutQuad"}, {0.65, 1 - by / 2, "InOutSine"}, {1, 1, "InOutSine"}} end
    return {scaleX = axis(o.amount), scaleY = axis(-o.amount)}
end)

--- Shows another attachment for a moment.
define("blink", {time = 0.12, attachment = "shut"}, function(o) return {attachment = {{0, o.attachment}, {1, "default"}}} end)

-- Loops; a negative amount starts the other way

define("bob", {time = 2, height = 6}, function(o) return {y = wave(0, o.height)} end)
define("sway", {time = 2, degrees = 4}, function(o) return {rotation = wave(0, o.degrees)} end)
define("breathe", {time = 2, amount = 0.02}, function(o) return {scaleX = wave(1, -o.amount / 2), scaleY = wave(1, o.amount)} end)
define("glimmer", {time = 2, low = 0.5, high = 1}, function(o) return {alpha = wave((o.high + o.low) / 2, (o.high - o.low) / 2)} end)
define("spin", {time = 2, degrees = -360}, function(o) return {rotation = {{0, 0}, {1, o.degrees}}} end)

-- Events, for the list `events` of a skeleton's animation; a plain one is {time, "Name"}

--- Plays the sound effect of that name.
function motion.sound(time, effect) return {time, effect, effect .. ".mp3"} end

return strict(motion, "motion")
