-- Standard motions: `motion = "Pulse"` gives any object one of these. They set its scale or rotation outright, so an
-- object that has its own goes inside one that moves.
local function motion(name, loop, tracks)
    local clip = {name = name, loop = loop, tracks = {}}
    for property, keys in pairs(tracks) do
        table.insert(clip.tracks, {property = property, keys = keys})
    end
    document(name .. ".machine", {clips = {clip}, states = {{name = name, clip = name}}})
end

local function swing(seconds, from, to) return {{0, from}, {seconds / 2, to, "InOutSine"}, {seconds, from, "InOutSine"}} end

-- For ever
motion("Pulse", true, {scale = swing(1.3, 1, 1.05)})
motion("Breathe", true, {scale = swing(3, 0.92, 1.08)})
motion("Sway", true, {rotation = swing(2.6, -4, 4)})
motion("Spin", true, {rotation = {{0, 0}, {18, -360}}})
motion("Heartbeat", true, {
    scale = {{0, 1}, {0.12, 1.14, "OutQuad"}, {0.26, 1, "InQuad"}, {0.38, 1.09, "OutQuad"}, {0.6, 1, "InOutSine"}, {1.8, 1}},
})
motion("Twinkle", true, {scale = {{0, 0}, {0.35, 1, "OutQuad"}, {0.8, 0, "InQuad"}, {2.4, 0}}, rotation = {{0, 0}, {0.8, -90}}})
motion("Wiggle", true, {
    rotation = {{0, 0}, {0.08, 10, "OutQuad"}, {0.2, -9, "InOutSine"}, {0.32, 6, "InOutSine"}, {0.44, -3, "InOutSine"}, {0.55, 0}, {3, 0}},
})

-- Once, as the object appears
motion("PopIn", false, {scale = {{0, 0}, {0.35, 1, "OutBack"}}})
motion("Stamp", false, {scale = {{0, 2.2}, {0.18, 0.92, "InQuad"}, {0.32, 1, "OutBack"}}, rotation = {{0, 14}, {0.18, 0, "InQuad"}}})
