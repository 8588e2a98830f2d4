-- Windows of the location stacked up in a hurry keep the play button under them out of reach, so no level starts while
-- the casebook among them is still open, and none is left open over a level.
PrepareQuietStudy({level = 5, lives = 5, stars = 0}, 3)
LaunchIntoStudy()
for _, path in ipairs {"NotebookButton", "StarsPanel/Counter/Area", "StarsPopupWindow/Panel/Continue", "PlayButton"} do
    local control = FindTappable(path)
    if control then Tap(control) else Step(2) end
end
Wait(3)
ExpectEqual({State().screen, State().windows[1]}, {"Location", "Notebook"}, "the screen and the bottom window")
Expect(not Find("StartLevelWindow") and not FindTappable("PlayButton"), "the play button out of reach under the casebook")
WaitUntil(function() return TryTap("NotebookWindow/ActionButton") or (TryTap("StarsPopupWindow/Panel/Continue") and false) end,
    "the casebook's task")
WaitForWindow("NotEnoughStars")
Tap("NotEnoughStarsWindow/Play")
WaitForWindow("StartLevel")
ExpectEqual(State().windows, {"StartLevel"}, "the windows over the start of the level")
Tap("StartLevelWindow/Play")
WaitUntil(function() return Board() and State().screen == "Game" end, "the level")
ExpectEqual({State().windows, Board().turns}, {{}, 0}, "the windows and the level")
