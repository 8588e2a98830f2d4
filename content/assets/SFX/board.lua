-- The sounds of the field. Pitched ones keep to D, E, G, A and C, which fit all the music.
local a = require "kit.audio"

local ROOM = "reverb 20 50 40"

local function knock(pitch, at, gain)
    return a.tone {pitch, to = a.frequency(pitch) * 0.6, length = 0.09, at = at, gain = gain}
end

local function crunch(low, high, length, at, gain)
    return a.noise {color = "white", low = low, high = high, length = length, at = at, gain = gain}
end

sound("Swap", {a.noise {low = 900, high = 4000, length = 0.13, attack = 0.05}, a.tone {"A4", to = "D5", length = 0.1, gain = -5}, gain = -2})
sound("SwapBack", {a.noise {low = 500, high = 2500, length = 0.15, attack = 0.05}, a.tone {"D5", to = "G4", length = 0.14, gain = -3}, gain = -1})

for number, pitch in ipairs {"D5", "E5", "G5"} do
    sound("ElementFall" .. number, {knock(pitch), crunch(3000, 7000, 0.02, 0, -12), gain = 1})
end

sound("CrystalMatchDestroy", {
    a.notes {"da", instrument = "celesta", step = 0.045},
    a.tone {"D5", to = "A5", length = 0.07, gain = -4},
    crunch(5000, 11000, 0.09, 0, -11),
    effects = ROOM, gain = -2,
})

sound("CrateLoseHealth", {knock("G3"), crunch(400, 2400, 0.08, 0, -3)})
sound("CrateDestroy", {knock("D3"), crunch(250, 2200, 0.22), knock("A3", 0.07, -5), knock("E4", 0.14, -9), effects = ROOM, gain = 1})
sound("ButtonDestroy", {a.tone {"G4", to = "G5", length = 0.06}, a.notes {"dg", instrument = "woodblock", step = 0.06, gain = -4}, gain = 3})

local function clink(at, gain)
    return a.tone {2637, wave = "triangle", length = 0.12, at = at, gain = gain, effects = "tremolo 55 80"}
end

sound("ChainLoseHealth", {clink(0), a.tone {1760, length = 0.1, at = 0.04, gain = -3}, crunch(3500, 9000, 0.05, 0, -6), gain = -3})
sound("ChainDestroy", {clink(0), clink(0.07, -3), clink(0.16, -7), knock("A3", 0, -3), crunch(2500, 9000, 0.25, 0, -6), effects = ROOM, gain = -1})

sound("IceLoseHealth", {crunch(2500, 10000, 0.06), crunch(4000, 12000, 0.04, 0.05, -4), a.tone {"E7", length = 0.08, gain = -10}, gain = -3})
sound("IceDestroy", {crunch(3000, 12000, 0.3), a.notes {"e'c'a'g'd'", instrument = "glockenspiel", step = 0.035, gain = -2}, effects = ROOM, gain = -4})

sound("KeyDestroy", {knock("A4"), a.notes {"Ada2", instrument = "vibraphone", step = 0.08, at = 0.05}, clink(0.03, -9), effects = ROOM, gain = -1})

for name, run in pairs {Line = "dea", Bomb = "DAd2", Dynamite = "D,DAd2", Rainbow = "degac'd'e'a'"} do
    sound("Create" .. name .. "Combo", {
        a.notes {run, instrument = "harp", step = 0.045},
        a.notes {run, instrument = "glockenspiel", step = 0.045, gain = -8},
        a.noise {low = 3000, length = 0.25, attack = 0.15, gain = -14},
        effects = ROOM, gain = -2,
    })
end
