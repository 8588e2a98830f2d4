-- Crystals are plain sprites, as there are so many; effects move them.
local d = require "kit.draw"
local element = require "_element"
local pieces = require "kit.pieces"
local view = require "kit.view"

local sprites = {}
for color in pairs(pieces.colors) do
    local name = ("new-Crystal-Idle%s_1"):format(color)
    sprite(name, element.SIZE, d.shadow(pieces.crystal(color), 3))
    sprites[#sprites + 1] = name
end

template("Crystal", view.spriteElement {sprites = sprites, prefix = "Crystal-", element.pooled {alphaRenderer = "."}})

-- Holds a cell, unseen, until its crystal has been drawn.
template("Random", node {element.pooled {}})
