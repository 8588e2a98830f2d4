-- A new player whose prologue has no opening comics pages: the main preloader comes up in their place, and since the
-- prologue is loaded already at start-up and keeps no two seconds' wait, the story begins in that same frame.
Substitute("Streaming/Data/s01c00_new/origin.txt", "{}")
WriteData("remote_settings.json", '{"AdditionalLogSections": "UI"}')
Start()
FollowStoryUntil(function() return Story() and Story().state ~= "NotStarted" end, "the prologue", 60)

local function framesOf(text)
    return Map(Containing(LogLines(), text), function(line) return tonumber(line:match("^%[[^,]*, (%d+)%]")) end)
end
local shown = framesOf("EnableWithCapture: PrepareStartChapterTask#ShowComics There is no origin comics")
local hidden = framesOf("DisableWithCapture: PrepareStartChapterTask#HideMainPreloader")
ExpectEqual(#shown, 1, "the main preloader taken once for the missing comics")
ExpectEqual(hidden, shown, "the main preloader let go in the frame that it was taken")
ExpectEqual({Story().season, Story().chapter}, {1, 0}, "the prologue")
