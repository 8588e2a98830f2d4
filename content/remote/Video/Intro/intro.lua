-- The film that opens the first case, on the evening of the hire: the city, the detective, and Mistress Tock at his door.
-- It cannot be skipped, so it stays under ten seconds.
local busts = require "kit.busts"
local c = require "kit.palette"
local city = require "kit.city"
local d = require "kit.draw"

local CAPTIONS = {
    en = {"Evening falls on Emberwick.", "Its great detective has an assistant at last…", "…and a client at the door."},
    ru = {"На Эмбервик опускается вечер.", "У великого сыщика наконец есть помощник…", "…а в дверь стучится клиентка."},
}

local MUSIC = [[
X:1
M:3/4
L:1/8
Q:1/4=104
K:Am
V:1
%%MIDI program 8
e2 a3 b | c'2 b2 a2 | d'3 c' b2 | e2 ^g2 b2 | a6 |
V:2
%%MIDI program 46
A,2 E2 A2 | F,2 C2 A2 | D,2 A,2 F2 | E,2 B,2 ^G2 | [A,EA]6 |
]]

--- The band under the captions lies in every shot alike, so that it stays put while the shots dissolve.
local band = d.fill(d.rect(0, 800, 1920, 280), d.linear {c.alpha(c.midnight, 0), c.alpha(c.midnight, 0.9)})

local function caption(text) return {d.text(960, 985, text, {size = 62, color = c.cream, outline = c.ink})} end

local function street(x, y, scale) return {d.group {x = x, y = y, scale = scale, city.night()}, d.fill(d.rect(0, 0, 1920, 1080), c.midnight, 0.35)} end

--- The detective, pleased at last, and beside him his new assistant, looking up at him, her lantern held out on the far side.
local detective = {
    street(2100, 700, 1.7), d.glow(960, 560, 620, c.amber, 0.6),
    d.group {x = 630, y = 1090, scale = 1.25, busts.calverin {mood = "Happy", look = {1, 0.1}, tilt = 5}},
    d.group {x = 1240, y = 1090, scale = 1.35, busts.assistant {mood = "Happy", look = {-1, -0.4}, tilt = -6}, d.group {x = 100, y = -120, rotate = 6, scale = {-1, 1}, busts.lantern()}},
}

local door = {
    street(900, -200, 3), d.at(620, 0, {
        d.solid("M-270 1100V360A270 270 0 0 1 270 360V1100Z", "#6a5690"), d.wood("M-225 1100V360A225 225 0 0 1 225 360V1100Z", "#1d7a78"),
        city.window(0, 370, 250, 180, true), d.mirrored(d.solid(d.box(105, 850, 140, 300, 12), "#17625f")),
        d.brassPlate(d.ellipse(0, 470, 50, 58)), d.text(0, 497, "9", {size = 80, color = "#4a2f10"}), d.rod(d.circle(0, 612, 40), c.brass, 12), d.ball(0, 572, 16, c.brass),
    }),
    d.group {x = 1700, y = 1100, scale = 2.1, city.lamp()},
    d.group {x = 1280, y = 1090, scale = 1.5, busts.tock {mood = "Worried", look = {-1, -0.3}, tilt = -5}},
}

video("Intro", function(language)
    local text = CAPTIONS[language]
    return {
        {d.group {x = 960, y = 500, scale = 0.82, city.night()}, band, caption = caption(text[1]), seconds = 3.2, zoom = {1, 1.1}, focus = {960, 900}},
        {detective, band, caption = caption(text[2]), seconds = 3.2},
        {door, band, caption = caption(text[3]), seconds = 3.2, zoom = {1.06, 1}},
        music = MUSIC,
    }
end)
