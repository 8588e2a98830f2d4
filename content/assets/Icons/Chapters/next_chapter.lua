local d = require "kit.draw"
local props = require "kit.props"

sprite("NextChapterMission", {224, 224}, d.shadow(props.newspaper(true), 3))
