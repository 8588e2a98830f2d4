-- The title art, which the first frame needs: the city, the game's name and the two detectives.
local busts = require "kit.busts"
local c = require "kit.palette"
local city = require "kit.city"
local d = require "kit.draw"
local logo = require "kit.logo"
local m = require "kit.motion"

-- Wide enough for 32:9, so that the widest screens see the city to their edges. The usual view, which covers 4:3 to
-- 21:9, is one picture and what lies beyond it on each side another, so that only a screen wider than 21:9 has the
-- device put the sides up and keep them.
local CITY_WIDTH = 3840
local night = city.night(CITY_WIDTH)
local SIDE = (CITY_WIDTH - city.size[1]) / 2
sprite("City", {city.size[1], city.size[2], trim = false}, night)
sprite("CityLeft", {SIDE, city.size[2], trim = false}, d.at((city.size[1] + SIDE) / 2, 0, night))
sprite("CityRight", {SIDE, city.size[2], trim = false}, d.at(-(city.size[1] + SIDE) / 2, 0, night))
-- A screen taller than 4:3 is 1920 across and up to 4520 high, as a phone of 9:21 held upright: the sky above the city
-- and the river below it fill that height.
local BEYOND = {1920, 1540}
sprite("CityAbove", {BEYOND[1], BEYOND[2], pivot = {0.5, 0}, trim = false}, city.above(CITY_WIDTH, BEYOND[2]))
sprite("CityBelow", {BEYOND[1], BEYOND[2], pivot = {0.5, 1}, trim = false}, city.below(CITY_WIDTH, BEYOND[2]))
sprite("Logo", {1000, 400}, d.shadow(logo(), 8))
sprite("Shade", {8, 128, trim = false}, d.fill(d.box(0, 0, 8, 128), d.linear {c.alpha(c.midnight, 0), c.alpha(c.midnight, 0.8), c.alpha(c.midnight, 0.92)}))

for name, title in pairs {calverin = "Calverin", assistant = "Assistant"} do
    sprite(title .. "Body", {560, 360, pivot = {0.5, 0}}, busts[name .. "Body"]())
    for _, mood in ipairs {"Default", "Blink"} do
        sprite(title .. mood, {420, 560}, d.shadow(busts[name .. "Head"] {mood = mood, look = {name == "calverin" and 0.5 or -0.5, 0}}, 6, 0.35))
    end
end
sprite("Magnifier", {220, 920}, busts.magnifier())
sprite("Lantern", {660, 580}, busts.lantern())

local function detective(title, height, arm, blinkAt)
    skeleton(title, {
        {"body", sprite = title .. "Body", {"head", sprite = title .. "Default", y = height, attachments = {shut = title .. "Blink"}}, arm},
        animations = {
            Idle = {
                body = m.breathe {time = 4.4, amount = 0.012}, arm = m.sway {time = 4.4, degrees = -3},
                head = {m.sway {time = 4.4, degrees = 2}, m.blink {at = blinkAt}},
            },
        },
    })
end

detective("Calverin", busts.headHeight.calverin, {"arm", sprite = "Magnifier", x = 214, y = 30, rotation = -13}, 1.4)
detective("Assistant", busts.headHeight.assistant, {"arm", sprite = "Lantern", x = -104, y = 70, rotation = 14}, 3.1)

sprite("Cog", {360, 360}, {
    d.brassPlate(d.polygon(d.around(0, 0, 48, {166, 166, 134, 134}), 8) .. d.circle(0, 0, 98), {line = 5, bevel = 6}),
    d.rosette(6, d.rod("M0-30V-102", c.brass, 20)), d.ball(0, 0, 38, c.brass),
})
sprite("NoSignal", {128, 128}, d.shadow {
    times(3, function(i) return d.rod(d.arc(0, 40, 8 + i * 24, 225, 315), c.teal, 10, 3) end), d.ball(0, 36, 10, c.teal, 3),
    d.rod("M-38-40L38 42", c.red, 10, 3),
})
