-- The Empty Cage
local props = require "kit.props"
local s = require "kit.storybook"

s.chapter("s01c01_new", {
    cover = {s.workshop(), s.actor("tock", 620, {mood = "Worried", turn = 20, scale = 1.3}), s.prop(props.cage(), 1260, 660, 3.2)},
    newspaper = {s.street(), s.prop(props.nightingale(), 960, 600, 4)},
    missions = {"cage", "table", "door", "brokenWindow", "tallClock", "evidenceBoard", "newspaper", "fur"},
    timers = {[4] = "calverin", [7] = "calverin"},
})
