-- Help Wanted
local props = require "kit.props"
local s = require "kit.storybook"

s.pages("Origin", {
    {s.street(), s.actor("calverin", 1300, {mood = "Thinking", turn = -20, scale = 1.2})},
    {s.study(), s.prop(props.newspaper(true), 640, 720, 2.8), s.actor("calverin", 1340, {mood = "Happy", turn = -20, scale = 1.2})},
})
s.pages("KeyPoint", {
    {s.study(), s.actor("assistant", 600, {mood = "Happy", turn = 25, scale = 1.25}), s.actor("calverin", 1340, {turn = -25})},
})
