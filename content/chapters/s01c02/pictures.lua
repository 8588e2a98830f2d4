-- The Thirteenth Chime
local props = require "kit.props"
local s = require "kit.storybook"

s.chapter("s01c02", {
    cover = {s.street(), s.prop(props.clockTower(), 1260, 640, 3.6), s.actor("orwen", 640, {mood = "Worried", turn = 20, scale = 1.3})},
    newspaper = {s.street(0), s.prop(props.cage(true), 1260, 640, 3.4), s.actor("orwen", 640, {mood = "Happy", turn = 20, scale = 1.3})},
    missions = {"shards", "ladder", "teapot", "fountain", "gavel", "bunting", "bandstand", "clockTower", "nightingale"},
    timers = {[4] = "tock", [7] = "pennywhistle"},
})
