-- Layers for sound(). Each takes `at` (seconds from the start), `gain` (dB against the other layers, which all start
-- equally loud) and `effects` (further sox effects, such as "tremolo 20 60").
local audio = {}

local SEMITONES = {C = -9, D = -7, E = -5, F = -4, G = -2, A = 0, B = 2}
local ACCIDENTALS = {[""] = 0, ["#"] = 1, b = -1}

--- General MIDI programs that suit the game.
audio.instruments = strict({
    piano = 0, harpsichord = 6, celesta = 8, glockenspiel = 9, musicBox = 10, vibraphone = 11, marimba = 12, xylophone = 13,
    bells = 14, accordion = 21, guitar = 24, bass = 32, violin = 40, cello = 42, pizzicato = 45, harp = 46, timpani = 47,
    strings = 48, choir = 52, trumpet = 56, tuba = 58, mutedTrumpet = 59, horn = 60, brass = 61, oboe = 68, bassoon = 70,
    clarinet = 71, flute = 73, kalimba = 108, tinkleBell = 112, woodblock = 115, taiko = 116, reverseCymbal = 119,
}, "instrument")

--- Hertz of a pitch such as "A4", "F#5" or "Bb3"; a number is returned as it is.
function audio.frequency(pitch)
    if type(pitch) == "number" then
        return pitch
    end
    local letter, accidental, octave = tostring(pitch):match("^([A-G])([#b]?)(%d)$")
    assert(letter, "expected a pitch such as \"F#5\", got " .. tostring(pitch))
    return 440 * 2 ^ ((SEMITONES[letter] + ACCIDENTALS[accidental]) / 12 + octave - 4)
end

--- Rises over `attack` seconds and dies away over the rest of `length`.
local function synthesised(spec, source)
    local length, attack = spec.length or 0.2, spec.attack or 0.004
    assert(type(length) == "number" and length > 0 and length <= 600, "a layer's length is seconds above 0")
    assert(type(attack) == "number" and attack >= 0 and attack < length, "a layer's attack is seconds, shorter than its length")
    local synth = ("synth %g %s fade q %g fade p 0 %g %g"):format(length, source, attack, length, (length - attack) * 0.99)
    return {synth = synth, at = spec.at, gain = spec.gain, effects = spec.effects}
end

--- tone {"C5", to = "G5", wave = "sine" | "triangle" | "square" | "sawtooth" | "pluck", length =, attack =}
function audio.tone(spec)
    local sweep = spec.to and ("/%.2f"):format(audio.frequency(spec.to)) or ""
    return synthesised(spec, ("%s %.2f%s gain -6"):format(spec.wave or "sine", audio.frequency(spec[1]), sweep))
end

--- noise {color = "white" | "pink" | "brown", low = Hz, high = Hz, length =, attack =}
function audio.noise(spec)
    return synthesised(spec, ("%snoise gain -9 highpass %g lowpass %g"):format(spec.color or "pink", spec.low or 40, spec.high or 9000))
end

--- notes {"CEG c2", instrument = "celesta" | "drums", step = seconds of one note, key = "C"}, in ABC notation.
function audio.notes(spec)
    local voice = spec.instrument == "drums" and "channel 10" or "program " .. audio.instruments[spec.instrument or "celesta"]
    local header = "X:1\nT:Effect\nM:none\nL:1/8\nQ:1/8=%d\nK:%s\n%%%%MIDI %s\n"
    local abc = header:format(60 / (spec.step or 0.08), spec.key or "C", voice) .. spec[1] .. "\n"
    return {abc = abc, at = spec.at, gain = spec.gain, effects = spec.effects}
end

return strict(audio, "kind of layer")
