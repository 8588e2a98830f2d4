-- While windows open one over another the heads-up display stays out of reach, even as their covers change, so the
-- play button under them takes no tap. Once they are closed, play tapped twice in a hurry opens one start-level window,
-- with no error, and it starts the level.
PrepareQuietStudy {level = 5, lives = 5}
LaunchIntoStudy()
for _, path in ipairs {"LivesPanel/Counter/Area", "CashPanel/Counter/Area", "NotebookButton", "StarsPanel/Counter/Area",
    "StarsPopupWindow/Panel/Continue", "PlayButton", "PlayButton"} do
    local control = FindTappable(path)
    if control then Tap(control) else Step(2) end
    Expect(#State().windows == 0 or not FindTappable("PlayButton"), "the play button out of reach under a window")
end
ExpectEqual(State().windows, {"Lives", "Bank"}, "the windows")
Tap("BankWindow/Close")
Tap("LivesWindow/Close")
WaitUntil(function() return FindTappable("PlayButton") end, "the play button")
Tap("PlayButton")
TryTap("PlayButton")
WaitForWindow("StartLevel")
ExpectEqual(#Filter(State().windows, function(window) return window == "StartLevel" end), 1, "the start-level windows")
Tap("StartLevelWindow/Play")
WaitForBoard()
ExpectEqual(Player().level, 5, "the level before the one played")
