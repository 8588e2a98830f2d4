-- A window takes only the presses that begin once it is open. The start-level window comes as a dialog ends or as the
-- play button is tapped, and a tap meant for what was there before, which lands on its play button as it opens, starts
-- no level, nor does a press held from then until it is open; a second tap as the bank opens buys nothing.
local function opening(window)
    return Containing(State().windows, window)[1] and State().window ~= window
end

PreparePlayer {level = 3}
SetInvestigation("chapter", 1)
SetInvestigation("currentState", "NotStarted")
Launch()
FollowStoryUntil(function() return opening("StartLevel") end, "the start-level window to open after the dialog")
WaitForWindow("StartLevel")
-- Where the play button stands once the window is open, and where a tap would land while it opens.
local play = Find("StartLevelWindow/Play")
Tap("StartLevelWindow/Close")
WaitUntilGone("StartLevelWindow")

for _, hand in ipairs {"tap", "hold"} do
    for _, frames in ipairs {0, 12, 24} do
        local what = string.format("a %s %d frames into the opening", hand, frames)
        Tap("PlayButton")
        WaitUntil(function() return opening("StartLevel") end, "the start-level window to open")
        Step(frames)
        Expect(opening("StartLevel"), "the window still opening at " .. what)
        if hand == "tap" then Tap(play) else Press(play) end
        WaitForWindow("StartLevel")
        if hand == "hold" then Release(play) end
        Wait(1)
        ExpectEqual({State().window, State().screen}, {"StartLevel", "Location"}, "the window after " .. what)
        Tap("StartLevelWindow/Close")
        WaitUntilGone("StartLevelWindow")
    end
end
Tap("PlayButton")
Tap("StartLevelWindow/Play")
WaitUntil(function() return State().screen == "Game" end, "the level")
Kill()
RemoveData("")

PrepareQuietStudy {level = 5, lives = 5}
LaunchIntoStudy()
Tap("CashPanel/Counter/Area")
WaitForWindow("Bank")
local pack = FindAll("BankWindow/Packs/CoinPackRenderer/Buy")[1]
Tap("BankWindow/Close")
WaitUntilGone("BankWindow")
for _, frames in ipairs {0, 8, 16} do
    Tap("CashPanel/Counter/Area")
    WaitUntil(function() return opening("Bank") end, "the bank to open")
    Step(frames)
    Tap(pack)
    WaitForWindow("Bank")
    Wait(1)
    ExpectEqual({State().windows, #Events("store", "purchased")}, {{"Bank"}, 0},
        string.format("the bank and the purchases after a tap %d frames into its opening", frames))
    Tap("BankWindow/Close")
    WaitUntilGone("BankWindow")
end
