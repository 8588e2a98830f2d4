-- The boosters on their buttons, and the prizes on the bonus meter.
local boosters = require "kit.boosters"
local d = require "kit.draw"
local pieces = require "kit.pieces"

local function icon(name, draw) sprite(name .. "LargeIcon", {168, 168}, d.shadow(d.group {scale = 1.3, draw()}, 3)) end

for kind, draw in pairs(boosters) do
    icon("Boosters/" .. kind, draw)
end

for kind, draw in pairs {Rainbow = pieces.prism, Moves = boosters.Moves, Dynamite = pieces.dynamite} do
    icon("AccBonus/" .. kind, draw)
end
