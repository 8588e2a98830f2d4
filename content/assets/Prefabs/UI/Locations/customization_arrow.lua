-- The arrow that fills while the player holds an object, until the customization window opens.
local c = require "kit.palette"
local d = require "kit.draw"
local m = require "kit.motion"
local view = require "kit.view"
local world = require "kit.world"

local function arrow(k) return d.polygon({0, 0, -56 * k, -62 * k, -26 * k, -62 * k, -26 * k, -132 * k, 26 * k, -132 * k, 26 * k, -62 * k, 56 * k, -62 * k}, 5) end

sprite("ArrowFrame", {150, 300}, d.shadow(d.brassPlate(arrow(1))))
sprite("ArrowFill", {120, 240}, d.fill(arrow(0.78), d.lit(c.teal)))

local rig = skeleton("CustomizationArrow", {
    {"arrow", {"frame", sprite = "ArrowFrame"}, {"fill", sprite = "ArrowFill", y = 17}},
    animations = {Appear = {arrow = m.pop {time = 0.2}, fill = {scale = {{0, 0}, {0.1, 0}, {0.5, 1}}}}},
})

template("CustomizationArrow", world.group {
    sortingLayer = "Location - Overlay",
    with.CustomizableArrow {animatedView = "Arrow"},
    view.animated {"Arrow", data = rig},
})
