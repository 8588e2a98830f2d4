-- Combos, boosters and the bonus, built from three gestures: a zip, a boom and a shimmer.
local a = require "kit.audio"

local function zip(at)
    return {
        a.tone {"D5", to = "D7", wave = "triangle", length = 0.28, at = at, gain = -5},
        a.noise {low = 1500, high = 9000, length = 0.36, attack = 0.05, at = at},
    }
end

--- `size` 1 is a bomb.
local function boom(size, at)
    return {
        a.tone {130 / size ^ 0.4, to = 40, length = 0.35 * size, at = at, gain = 2},
        a.noise {color = "brown", high = 1400, length = 0.5 * size, at = at},
        a.noise {low = 800, high = 5000, length = 0.12 * size, at = at, gain = -7},
    }
end

local function shimmer(run, at)
    return {
        a.notes {run, instrument = "harp", step = 0.05, at = at},
        a.notes {run, instrument = "celesta", step = 0.05, at = at, gain = -3},
        a.noise {low = 6000, high = 12000, length = 0.8, attack = 0.4, at = at, gain = -14},
    }
end

local function fuse(length)
    return {a.noise {color = "white", low = 4000, length = length, attack = length / 2, gain = -13, effects = "tremolo 30 60"}}
end

local function effect(name, gestures)
    local recipe = {effects = "reverb 28 50 60", gain = gestures.gain}
    for _, gesture in ipairs(gestures) do
        for _, layer in ipairs(gesture) do
            table.insert(recipe, layer)
        end
    end
    sound(name, recipe)
end

effect("LineComboApply", {zip(0), gain = -4})
effect("BombComboApply", {boom(1, 0)})
effect("DynamiteComboApply", {fuse(0.1), boom(1.6, 0.06)})
effect("RainbowComboApply", {shimmer("DEGAcdegac'd'4", 0), gain = -2})

effect("SuperComboLineLineApply", {zip(0), zip(0.11), gain = -2})
effect("SuperComboLineBombApply", {boom(1, 0), zip(0.05)})
effect("SuperComboLineDynamiteApply", {boom(1.6, 0), zip(0.05), zip(0.18), gain = -1})
effect("SuperComboDynamiteDynamiteApply", {boom(1.4, 0), boom(2.4, 0.16), gain = 2})
effect("SuperComboRainbowPlusApply", {shimmer("DAdGcgAeada'd'4", 0), zip(0.4), gain = -2})
effect("SuperComboRainbowRainbowApply", {shimmer("D,A,DEGAcdegac'd'e'g'a'4", 0), boom(2.4, 0.65), gain = 2})

effect("HammerBoosterApply", {
    {a.noise {low = 500, high = 3000, length = 0.3, attack = 0.24, gain = -8}},
    boom(0.5, 0.3),
    {a.notes {"D", instrument = "woodblock", at = 0.3}},
    gain = 2,
})
effect("BoosterExplosiveApply", {fuse(0.45), boom(2, 0.4)})
effect("BoosterBombsApply", {{a.notes {"D,A,D", instrument = "marimba", step = 0.1}}, fuse(0.4), gain = -2})
effect("BoosterRainbowApply", {shimmer("d'agedega2", 0), gain = -1})
effect("BoosterMovesApply", {{a.notes {"dga2", instrument = "vibraphone", step = 0.1}}})

effect("BonusMoveActivationFly", {{a.tone {"A5", to = "A6", length = 0.22, attack = 0.08}}, fuse(0.25), gain = -2})
effect("BonusMoveActivationReplace", {{a.notes {"[ad']", instrument = "glockenspiel"}}, gain = -3})

effect("AccumulativeBonusAddLightnings", {{a.tone {"E6", to = "A6", wave = "sawtooth", length = 0.14, effects = "tremolo 70 90 lowpass 5000"}}, gain = -2})
effect("AccumulativeBonusProgress", {{a.notes {"ga", instrument = "kalimba", step = 0.06}}, gain = -1})
effect("AccumulativeBonusActivation", {shimmer("A,DEAdea4", 0), {a.tone {"D3", to = "D5", wave = "triangle", length = 0.6, attack = 0.4, gain = -6}}, gain = -1})
effect("AccumulativeBonusApply", {boom(0.4, 0), {a.notes {"[dad']2", instrument = "celesta", gain = 3}}, gain = 1})
effect("AccumulativeBonusMovesApply", {{a.notes {"Adea2", instrument = "musicBox", step = 0.08}}, gain = -2})
