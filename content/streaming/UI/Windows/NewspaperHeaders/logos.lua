local c = require "kit.palette"
local d = require "kit.draw"

local lantern = {d.stroke("M-18-22H18L13 26H-13ZM-24-22L0-42L24-22M-18 32H18", c.ink, 5), d.fill("M0-12Q14 10 0 18Q-14 10 0-12Z", c.orange)}

sprite("EveningLanternLogo", {1000, 140}, {
    d.text(0, 24, "The Evening Lantern", {size = 80, color = c.ink}), d.mirrored(d.at(450, 0, lantern)),
    d.stroke("M-490 54H490", c.ink, 5), d.stroke("M-490 64H490", c.ink, 2),
})
