-- The pictures of the shop's, the prizes', the riddle's and the settings' windows.
local busts = require "kit.busts"
local c = require "kit.palette"
local d = require "kit.draw"
local t = require "kit.treasure"

local function scaled(scale, drawing) return d.group {scale = scale, drawing} end

for name, colors in pairs {Plum = {c.plum, c.gold}, Teal = {c.teal, c.red}, Brown = {c.wood, c.parchment}} do
    sprite("Box" .. name, {260, 210, pivot = {0.5, 0.12}}, d.shadow(t.box(colors[1], colors[2])))
    sprite("Lid" .. name, {290, 160, pivot = {0.5, 0.2}}, d.shadow(t.lid(colors[1], colors[2]), 3))
end

sprite("Heart", {300, 300}, d.shadow(scaled(2.4, t.heart(c.red))))
sprite("HeartSpent", {300, 300}, d.shadow(scaled(2.4, t.heart(c.grey))))

local function portrait(name, bust)
    sprite(name .. "Portrait", {400, 400}, d.shadow(d.brassFrame(0, 0, 360, 360, 180, 18, function(opening)
        return {d.fill(opening, d.linear {c.indigo, c.dusk}), d.clip(opening, {d.glow(-60, -50, 200), bust}), d.inset(opening, 10)}
    end)))
end
portrait("Calverin", d.group {y = 290, scale = 0.6, busts.calverin {mood = "Thinking", look = {0.6, -0.6}, tilt = 4}})
portrait("Assistant", d.group {y = 236, scale = 0.76, busts.assistant {mood = "Happy", tilt = -5}})

local STANDING = {720, 800, pivot = {0.5, 0.02}}
sprite("CalverinPleased", STANDING, busts.calverin {mood = "Happy", look = {1, 0}, tilt = 4})
sprite("CalverinRueful", STANDING, busts.calverin {mood = "Worried", look = {1, 0.2}, tilt = -4})

sprite("Riddle", {176, 176}, d.shadow({
    d.group {rotate = -8, d.solid(d.box(0, 0, 104, 112, 4), c.tan, {paint = d.paper}), map({-58, 58}, function(y)
        return {d.rod(d.line {-66, y, 66, y}, c.walnut, 9, 3), d.solid(d.box(0, y, 116, 22, 9), c.parchment, {line = 3, bevel = 3})}
    end)},
    d.rod("M-19-14C-19-40 21-40 19-14C18-1 1-1 1 13", c.plum, 12, 2), d.ball(2, 32, 7, c.plum, 2),
}, 3))

-- The settings' signs, each also crossed out.
local SIGNS = {
    Sound = {
        d.solid("M-42-16H-22L6-40V40L-22 16H-42Z", c.cream, {bevel = 3}),
        d.rod(d.arc(6, 0, 20, -45, 45), c.cream, 6, 3), d.rod(d.arc(6, 0, 38, -48, 48), c.cream, 6, 3),
    },
    Music = {
        d.rod("M-16 26V-28M32 16V-38", c.cream, 7, 3.5), d.solid("M-19-34L35-45V-25L-19-14Z", c.cream, {bevel = 2}),
        d.solid(d.ellipse(-28, 28, 16, 12) .. d.ellipse(20, 18, 16, 12), c.cream, {bevel = 3}),
    },
    Bell = {
        d.ball(0, 36, 10, c.cream, 3.5), d.ball(0, -40, 7, c.cream, 3.5),
        d.solid("M-40 30Q-26 16-26-8C-26-46 26-46 26-8Q26 16 40 30Z", c.cream, {bevel = 3}),
    },
}
for name, sign in pairs(SIGNS) do
    sprite(name, {116, 116}, sign)
end
sprite("Strike", {116, 116}, d.rod("M-38 38L38-38", c.red, 10, 3))

local function plate(name, color)
    sprite(name, {160, 160, border = 48}, d.solid(d.box(0, 0, 144, 144, 26), color, {
        paint = d.linear {c.light(color, 0.7), color}, outline = c.dark(color, 0.5), line = 3,
    }))
end
plate("PlateGold", "#ffcf5e")
plate("PlateTeal", "#8fd6c8")

for name, color in pairs {Plum = c.plum, Teal = c.teal, Red = c.red, Green = "#3da23f"} do
    sprite("Tag" .. name, {120, 68, border = {32, 0, 32, 0}}, d.shadow(d.solid(d.box(0, -2, 104, 46, 18), color, {line = 3, bevel = 3}), 2))
end
