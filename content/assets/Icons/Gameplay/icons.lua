-- The board's pieces as the panels and windows show them.
local c = require "kit.palette"
local d = require "kit.draw"
local pieces = require "kit.pieces"

local function icon(name, drawing) sprite(name .. "Icon", {168, 168}, d.shadow(d.group {scale = 1.35, drawing}, 3)) end

--- A spark on an amber button, in the upper right, away from the count that panels put below.
local made = d.at(34, -34, {d.ball(0, 0, 19, c.amber, 3), d.sparkle(0, 0, 14, c.cream)})

--- A goal asks either to collect a piece or to make one: the same piece, with a spark for making.
local function goalIcons(kind, drawing)
    icon("Goals/GoalCollect" .. kind, drawing)
    icon("Goals/GoalCreate" .. kind, {drawing, made})
end

for color in pairs(pieces.colors) do
    goalIcons(color .. "Element", pieces.crystal(color))
end

--- What is clear needs something behind it to be seen on parchment.
local function onTile(drawing) return {d.solid(d.box(0, 0, 102, 102, 12), "#4f7fc4", {bevel = 0}), drawing} end

for kind, drawing in pairs {
    Crate = pieces.crate(1), Rock = pieces.rock(2), Button = pieces.button(), Key = pieces.key(),
    Glass = onTile(pieces.glass(1)), Statuette = d.group {scale = 0.55, pieces.statuette()},
} do
    goalIcons(kind, drawing)
end

for kind, draw in pairs(pieces.combos) do
    icon("Combo/" .. kind, draw())
end
