-- Standard motions: `motion = "Pulse"` gives any object one of these. They set its scale or rotation outright, so an
-- object that has its own goes inside one that moves.
local m = require "kit.motion"

local function forever(name, motions, duration) machine(name, {idle = {["."] = motions, duration = duration}}) end

local function swell(seconds, from, to) return {scale = {{0, from}, {seconds / 2, to, "InOutSine"}, {seconds, from, "InOutSine"}}} end

forever("Pulse", swell(1.3, 1, 1.05))
forever("Breathe", swell(3, 0.92, 1.08))
forever("Sway", m.sway {time = 2.6})
forever("Spin", m.spin {time = 18})
forever("Heartbeat", {m.pulse {time = 0.26}, m.pulse {at = 0.26, to = 1.09}}, 1.8)
forever("Twinkle", {m.pop(), m.vanish {at = 0.45}, m.spin {time = 0.7, degrees = -90}}, 2.4)
forever("Wiggle", m.wobble(), 3)

--- Plays as the object appears.
local function once(name, motions)
    local tracks = {}
    for property, keys in pairs(m.combine(motions)) do
        table.insert(tracks, {property = property, keys = keys})
    end
    document(name .. ".machine", {clips = {{name = name, tracks = tracks}}, states = {{name = name, clip = name}}})
end

once("PopIn", m.pop())
once("Stamp", {scale = {{0, 2.2}, {0.18, 0.92, "InQuad"}, {0.32, 1, "OutBack"}}, rotation = {{0, 14}, {0.18, 0, "InQuad"}}})
