-- Help Wanted
local props = require "kit.props"
local s = require "kit.storybook"

s.chapter("s01c00_new", {
    cover = {s.study(), s.actor("calverin", 640, {mood = "Happy", turn = 20}), s.prop(props.newspaper(true), 1260, 640, 2.6)},
    missions = {"fire", "papers", "slipper"},
})
