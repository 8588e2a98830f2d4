-- The Thirteenth Chime
local props = require "kit.props"
local s = require "kit.storybook"

s.pages("Origin", {
    {s.street(0.55), s.prop(props.bandstand(), 960, 700, 3.4), s.prop(props.bunting(), 430, 860, 2.2), s.prop(props.fountain(), 1480, 860, 2.2)},
    {s.street(0.6), s.prop(props.ladder(), 760, 780, 2.8), s.actor("orwen", 1300, {mood = "Worried", turn = -15, look = {0, 1}, scale = 1.3})},
    {s.street(0.35), s.prop(props.clockTower(), 1400, 620, 4), s.actor("calverin", 680, {mood = "Thinking", turn = 25, scale = 1})},
})
s.pages("KeyPoint", {
    {s.street(), s.actor("orwen", 420, {mood = "Worried", turn = 15}), s.actor("pennywhistle", 960, {}), s.actor("fitch", 1500, {mood = "Happy", turn = -15})},
    {s.street(), s.prop(props.teapot(), 960, 880, 1.8), s.actor("pennywhistle", 500, {mood = "Surprised", turn = 25}), s.actor("fitch", 1420, {mood = "Yawn", turn = -15})},
    {s.street(0), s.prop(props.clockTower(), 960, 560, 3.2), s.actor("assistant", 460, {mood = "Thinking", turn = 25}), s.actor("calverin", 1480, {mood = "Happy", turn = -25})},
})
