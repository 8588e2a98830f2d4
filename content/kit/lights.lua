-- The white lights that pictures tint and add: a soft glow, a sparkle and rays. The kit has them for every screen; an
-- effect that draws from an atlas of its own declares them beside itself as well, so that it needs no other texture.
local c = require "kit.palette"
local d = require "kit.draw"

local lights = {}

local function ray(length, width) return d.fill(d.polygon {0, 0, -width, -length, width, -length}, d.linear {"#ffffff00", "#ffffffe0"}) end

--- Declares "Glow", "Sparkle" and "Rays" beside the source that calls it.
function lights.declare()
    sprite("Glow", {256, 256}, d.fill(d.circle(0, 0, 128), d.radial {"#ffffffff", {0.3, "#ffffff90"}, {0.65, "#ffffff24"}, "#ffffff00"}))
    sprite("Sparkle", {64, 64}, {d.glow(0, 0, 26, c.white, 0.8), d.sparkle(0, 0, 30)})
    sprite("Rays", {512, 512}, d.blur(2, {d.rosette(8, ray(250, 34)), d.group {rotate = 22.5, d.rosette(8, ray(200, 15))}}))
end

return strict(lights, "light")
