-- The board's pieces as the panels and windows show them.
local d = require "kit.draw"
local pieces = require "kit.pieces"

local function icon(name, drawing) sprite(name .. "Icon", {168, 168}, d.shadow(d.group {scale = 1.35, drawing}, 3)) end

for color in pairs(pieces.colors) do
    icon(("Goals/GoalCollect%sElement"):format(color), pieces.crystal(color))
end

--- What is clear needs something behind it to be seen on parchment.
local function onTile(drawing) return {d.solid(d.box(0, 0, 102, 102, 12), "#4f7fc4", {bevel = 0}), drawing} end

for kind, drawing in pairs {
    Crate = pieces.crate(1), Rock = pieces.rock(2), Button = pieces.button(), Key = pieces.key(),
    Glass = onTile(pieces.glass(1)), Statuette = d.group {scale = 0.55, pieces.statuette()},
} do
    icon("Goals/GoalCollect" .. kind, drawing)
end

for kind, draw in pairs(pieces.combos) do
    icon("Combo/" .. kind, draw())
end
