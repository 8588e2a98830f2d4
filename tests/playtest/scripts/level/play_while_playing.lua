-- Windows of the location that were stacked up in a hurry can stay open over the level that the last of them started.
-- The casebook among them still offers a level when stars are short, and playing it is let go while a level runs.
PrepareQuietStudy({level = 5, lives = 5, stars = 0}, 3)
LaunchIntoStudy()
for _, path in ipairs {"NotebookButton", "StarsPanel/Counter/Area", "StarsPopupWindow/Panel/Continue", "PlayButton"} do
    local control = FindTappable(path)
    if control then Tap(control) else Step(2) end
end
Tap("StartLevelWindow/Play")
WaitUntil(function() return Board() and State().screen == "Game" end, "the level")
WaitUntil(function() return TryTap("NotebookWindow/ActionButton") or (TryTap("StarsPopupWindow/Panel/Continue") and false) end,
    "the casebook's task")
WaitForWindow("NotEnoughStars")
Tap("NotEnoughStarsWindow/Play")
Wait(3)
Expect(not Find("StartLevelWindow"), "no second start window")
ExpectEqual({State().screen, Board().turns}, {"Game", 0}, "the screen and the level")
