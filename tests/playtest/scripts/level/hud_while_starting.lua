-- A level takes no window of the heads-up display along into the game. Over the lives window that a start without lives
-- opens, the HUD opens its windows as ever; but once that window has begun to close, and until the start-level window is
-- up, a tap on the HUD opens nothing, since it would stay open over the level.
PrepareQuietStudy {level = 5, lives = 0, livesRestore = SaveTime(900), cash = 5000}
LaunchIntoStudy()
Tap("PlayButton")
WaitForWindow("Lives")
Tap("CashPanel/Counter/Area")
WaitForWindow("Bank")
ExpectEqual(State().windows, {"Lives", "Bank"}, "the bank over the lives window")
Tap("BankWindow/Close")
WaitForWindow("Lives")
Tap("LivesWindow/Refill")
WaitUntil(function() return Player().lives == 5 end, "the refill")

Tap("LivesWindow/Close")
local hud = {"LocationSettingsButton", "StarsPanel/Counter/Area", "CashPanel/Counter/Area", "LivesPanel/Counter/Area",
    "NotebookButton"}
local taps = 0
WaitUntil(function()
    if State().window == "StartLevel" then return true end
    for _, path in ipairs(hud) do
        if TryTap(path) then taps = taps + 1 end
    end
end, "the start-level window")
Expect(taps > 0, "the HUD within reach between the two windows")
ExpectEqual(State().windows, {"StartLevel"}, "the windows before the level")
Tap("StartLevelWindow/Play")
WaitForBoard()
ExpectEqual(State().windows, {}, "the windows over the level")
