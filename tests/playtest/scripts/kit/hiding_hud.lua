-- A button of the study's HUD that is sliding away, because the story begins, takes no tap: the level that it would
-- start is the story's to start.
PreparePlayer {level = 0}
SetInvestigation("currentState", "Starting")
Start()
local last, slid = nil, false
WaitUntil(function()
    if Board() and Board().waiting then return true end
    TapThroughStory()
    local play = Find("PlayButton")
    if play and last and play.y < last.y then
        slid = true
        if FindTappable("PlayButton") then Tap("PlayButton") end
    end
    last = play
end, "the story's level")
Expect(slid, "the play button to slide away")
ExpectEqual(Player().level, 0, "the level")
