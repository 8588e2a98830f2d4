-- The Empty Cage
local props = require "kit.props"
local s = require "kit.storybook"

s.pages("Origin", {
    {s.workshop(), s.prop(props.nightingale(), 700, 720, 2.8), s.actor("tock", 1340, {mood = "Happy", turn = -25, scale = 1.3})},
    {s.workshop(), s.prop(props.cage(true), 1340, 640, 3.4), s.actor("tock", 640, {mood = "Yawn", turn = -15})},
    {s.workshop(), s.prop(props.cage(), 700, 720, 3), s.actor("tock", 1340, {mood = "Surprised", turn = -25, scale = 1.3})},
})
s.pages("KeyPoint", {
    {s.study(), s.prop(props.cage(), 960, 820, 2.2), s.actor("tock", 480, {mood = "Worried", turn = 25}), s.actor("calverin", 1460, {mood = "Thinking", turn = -25})},
    {s.workshop(), s.prop(props.brokenWindow(), 960, 330, 2.4), s.actor("assistant", 480, {mood = "Surprised", turn = 25, look = {1, -1}}),
        s.actor("calverin", 1460, {mood = "Thinking", turn = -25, look = {-1, -1}})},
    {s.workshop(), s.prop(props.tallClock(), 620, 600, 4.4), s.prop(props.fur(), 1300, 640, 2.8)},
})
