-- While windows open one over another the heads-up display comes back into reach for a moment, so the play button can be
-- tapped a second time before the start-level window of the first tap is up. The second tap is let go: one window opens,
-- with no error, and it starts the level.
PrepareQuietStudy {level = 5, lives = 5}
LaunchIntoStudy()
for _, path in ipairs {"LivesPanel/Counter/Area", "CashPanel/Counter/Area", "NotebookButton", "StarsPanel/Counter/Area",
    "StarsPopupWindow/Panel/Continue", "PlayButton", "PlayButton"} do
    local control = FindTappable(path)
    if control then Tap(control) else Step(2) end
end
WaitForWindow("StartLevel")
ExpectEqual(#Filter(State().windows, function(window) return window == "StartLevel" end), 1, "the start-level windows")
Tap("StartLevelWindow/Play")
WaitForBoard()
ExpectEqual(Player().level, 5, "the level before the one played")
