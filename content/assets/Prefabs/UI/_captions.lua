-- The chapter title and the location's caption, over the screen's fade. `fields` are those of UserInterfaceView.
local c = require "kit.palette"
local parts = require "_story_parts"
local ui = require "kit.ui"

local function caption(spec) return ui.box(extend({active = false, with.CanvasGroup {}}, spec)) end

local chapterTitle = caption {
    "ChapterTitle", size = {1800, 600},
    with.UIChapterTitle {chapterNumDisplay = "Number", chapterTitleDisplay = "Title"},
    ui.image {"Mist", sprite = parts.art "Mist", size = {2600, 900}},
    ui.label {"Number", style = "title", color = c.cream, at = {0, 140}, size = {1200, 90}},
    ui.label {"Title", style = "banner", align = "Midline", at = {0, 10}, size = {1600, 170}},
    ui.image {"Flourish", sprite = parts.art "Flourish", at = {0, -130}},
}

local locationTime = caption {
    "LocationTime", anchor = "Bottom", at = {0, 220}, size = {1400, 300},
    with.UILocationTimeLabel {locationDisplay = "Place", timeDisplay = "Time"},
    ui.image {"Mist", sprite = parts.art "Mist", size = {1900, 480}},
    ui.label {"Place", style = "banner", fontSize = 72, align = "Midline", at = {0, 76}, size = {1300, 110}},
    ui.image {"Flourish", sprite = parts.art "Flourish", at = {0, -8}, size = {570, 68}},
    ui.label {"Time", style = "light", fontSize = 46, at = {0, -80}, size = {1200, 70}},
}

return {fields = {chapterTitle = "ChapterTitle", locationTimeLabel = "LocationTime"}, objects = {chapterTitle, locationTime}}
