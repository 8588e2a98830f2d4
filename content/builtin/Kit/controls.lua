-- Buttons, counters, badges, bars and switches.
local c = require "kit.palette"
local d = require "kit.draw"

local FACES = {
    Green = {"#97e560", "#35a043"},
    Teal = {"#45cbbd", "#1a7c7b"},
    Plum = {"#a9529a", "#5c2560"},
    Red = {"#ff7a72", "#cf2540"},
    Gold = {"#ffe27a", "#e8961e"},
    Grey = {"#c3c0cc", "#7d7a8e"},
}

local GLOSS = d.linear {"#ffffff90", "#ffffff14"}

--- A glossy pill; `depth` is how much of its darker side shows below.
local function pill(width, height, radius, face, depth)
    local top = d.box(0, -depth / 2, width, height - depth, radius)
    return {
        d.solid(d.box(0, 0, width, height, radius), face[2], {paint = c.dark(face[2], 0.42), bevel = 0}),
        d.fill(top, d.linear(face)),
        d.crescent(top, 0, -3, c.light(face[1], 0.3), 0.55),
        d.crescent(top, 1, 2.5, c.white, 0.55),
        d.clip(top, d.fill(d.rect(radius * 0.42 - width / 2, 7 - height / 2, width - radius * 0.84, height * 0.3, height), GLOSS, 0.8)),
    }
end

local function dome(radius, face)
    local disc = d.circle(0, 0, radius)
    return {
        d.fill(disc, d.radial({face[1], face[2], c.dark(face[2], 0.3)}, 0.4, 0.25, 0.95)),
        d.fill(d.ellipse(0, -radius * 0.5, radius * 0.64, radius * 0.38), GLOSS, 0.55),
        d.inset(disc, radius / 12),
    }
end

local function medallion(radius, face)
    local rim = radius * 0.17
    return d.shadow(d.brassFrame(0, 0, 2 * radius, 2 * radius, radius, rim, function() return dome(radius - rim, face) end), radius / 20)
end

local function sign(shape, width, outline) return {d.at(0, 1.5, d.stroke(shape, outline, width + 8)), d.stroke(shape, c.cream, width)} end

for name, face in pairs(FACES) do
    sprite("Button" .. name, {200, 132, border = {64, 60, 64, 56}}, d.at(0, -3, d.shadow(pill(176, 104, 42, face, 11), 3.5)))
    sprite("Round" .. name, {176, 176}, d.at(0, -2, medallion(74, face)))
end

sprite("Close", {124, 124}, d.at(0, -1, {medallion(51, FACES.Red), sign("M-15-15L15 15M15-15L-15 15", 11, "#6b1230")}))
sprite("Plus", {76, 76}, d.at(0, -1, {d.shadow(pill(58, 58, 29, FACES.Green, 5), 2), d.at(0, -2, sign("M-13 0H13M0-13V13", 8, "#1a5228"))}))

for name, face in pairs {Badge = FACES.Red, BadgeGreen = FACES.Green, BadgeTeal = FACES.Teal} do
    local disc = d.circle(0, -1, 29)
    sprite(name, {76, 76, border = {37, 0, 37, 0}}, d.shadow({
        d.solid(disc, face[2], {paint = c.cream, line = 2.5, bevel = 0}),
        d.fill(d.circle(0, -1, 24.5), d.linear(face)),
    }, 2))
end

local function trough(opening) return {d.fill(opening, d.linear {"#17153a", "#2e2b60"}), d.inset(opening, 6)} end

sprite("Counter", {160, 92, border = {50, 0, 50, 0}}, d.at(0, -2, d.shadow(d.brassFrame(0, 0, 140, 68, 34, 6, trough), 3)))
sprite("BarTrack", {160, 72, border = {42, 0, 42, 0}}, d.at(0, -1, d.shadow(d.brassFrame(0, 0, 144, 52, 26, 6, trough), 2.5)))

for name, face in pairs {Green = FACES.Green, Gold = FACES.Gold, Teal = FACES.Teal} do
    local bar = d.box(0, 0, 120, 34, 17)
    sprite("BarFill" .. name, {120, 34, border = {17, 0, 17, 0}}, {
        d.fill(bar, d.linear(face)),
        d.crescent(bar, 0, -3, c.dark(face[2], 0.4), 0.5),
        d.fill(d.rect(-50, -13, 100, 11, 6), GLOSS),
    })
end

sprite("Knob", {84, 84}, d.shadow({d.ball(0, -1, 30, c.brass, 3.5), d.ball(0, -1, 12, c.teal, 2.5)}, 2.5))

local function switch(filling, knobX)
    return {
        d.shadow(d.brassFrame(0, 0, 148, 68, 34, 6, filling), 2.5),
        d.shadow({d.ball(knobX, 0, 31, "#f3dfae", 3.5)}, 2),
    }
end

sprite("SwitchOff", {172, 92}, switch(trough, -41))
sprite("SwitchOn", {172, 92}, switch(function(opening) return {d.fill(opening, d.linear {"#35a043", "#8fe05a"}), d.inset(opening, 6)} end, 41))
sprite("Checkbox", {84, 84}, d.shadow(d.brassFrame(0, -1, 66, 66, 18, 6, function(opening)
    return {d.fill(opening, "#fffdf5"), d.inset(opening, 6, c.sepia)}
end), 2))
