-- The boosters as the windows that sell and unlock them show them.
local d = require "kit.draw"

for kind, draw in pairs(require "kit.boosters") do
    sprite(kind .. "Img", {400, 400}, d.shadow(d.group {scale = 3.1, draw()}, 6))
end
