-- A paper's masthead is one picture for every language, so it carries the paper's device and no words: the story
-- names the paper in its lines.
local c = require "kit.palette"
local d = require "kit.draw"

local lantern = d.group {
    scale = 1.3,
    d.glow(0, 4, 40, c.amber, 0.8),
    d.stroke("M-18-22H18L13 26H-13ZM-24-22L0-42L24-22M-18 32H18M0-42V-50", c.ink, 5),
    d.fill("M0-12Q14 10 0 18Q-14 10 0-12Z", c.orange),
}

--- The right half of the rules and flourishes; the left is its mirror.
local wing = {
    d.stroke("M62-8H400M62 8H400", c.ink, 3),
    d.stroke("M84-22Q112-40 140-22T196-22M84 22Q112 40 140 22T196 22", c.ink, 3),
    d.fill("M410 0L440-16L470 0L440 16Z", c.ink),
    d.fill("M482 0L490-6L498 0L490 6Z", c.ink),
    map({236, 282, 328, 374}, function(x) return d.fill(d.circle(x, 0, 5), c.ink) end),
}

sprite("EveningLanternLogo", {1000, 140}, {
    lantern, d.mirrored(wing),
    d.stroke("M-490 54H490", c.ink, 5), d.stroke("M-490 64H490", c.ink, 2),
})
