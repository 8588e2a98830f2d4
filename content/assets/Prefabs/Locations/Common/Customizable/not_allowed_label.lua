-- The struck-out brush that answers a long press on an object which cannot be restyled.
local c = require "kit.palette"
local d = require "kit.draw"
local m = require "kit.motion"
local view = require "kit.view"
local world = require "kit.world"

sprite("Badge", {150, 150}, d.shadow {
    d.brassFrame(0, 0, 120, 120, 60, 9, function(face) return d.fill(face, "#fbefd5") end),
    d.wood(d.box(0, -20, 14, 40, 6), nil, {line = 3}),
    d.solid("M-20 8H20L24 36H-24Z", c.teal, {line = 3}),
    d.brassPlate(d.box(0, 4, 44, 12, 3)),
    d.solid("M-42 33L33-42L42-33L-33 42Z", c.red, {line = 3}),
})

local rig = skeleton("NotAllowedLabel", {
    {"label", y = 90, {"badge", sprite = "Badge"}},
    animations = {ShowLabel = {label = {m.pop {time = 0.3}, m.vanish {at = 1.1}}, badge = m.wobble {at = 0.3, degrees = 10}}},
})

template("CustomizationNotAllowedLabel", world.group {
    sortingLayer = "Location - Overlay",
    with.NotAllowedLabel {animatedView = "Label"},
    view.animated {"Label", data = rig},
})
