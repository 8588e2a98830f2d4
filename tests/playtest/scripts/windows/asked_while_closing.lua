-- Each window asked for again while it is still closing opens once more when it has closed, and nothing fails: from the
-- console in the study and in a level, and from a tap on a booster whose offer is closing.
SetLevel(25, "level 25\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 9 Red Crystal\n" .. string.rep("\n. . . . . . .", 7) .. "\n")
PrepareQuietStudy({level = 24, lives = 5, stars = 0, cash = 3000, unlockedBoosters = "1,2,3,4,5"}, 1)
LaunchIntoStudy {console = true}

local function isClosing(name)
    return State().window == nil and #Filter(State().windows, function(window) return window == name end) == 1
end

--- Opens the window, closes it, asks for it again while it closes, and then closes it for good.
local function reopen(case)
    local open = case.open or function() SubmitToConsole(case.command) end
    open()
    WaitForWindow(case.name)
    Wait(0.5)
    local close = case.close or function() SubmitToConsole("CloseWindows") end
    close()
    Step(2)
    Expect(isClosing(case.name), case.name .. " to be closing")
    open()
    WaitUntil(function() return not isClosing(case.name) end, case.name .. " to have closed")
    WaitForWindow(case.name)
    Wait(0.5)
    close()
    WaitUntil(function() return #State().windows == 0 end, case.name .. " to close again")
end

for _, case in ipairs {
    {name = "InputMouseName", command = "OpenInputNameWindow"},
    {name = "Bank", command = "OpenBankWindow"},
    {name = "Lives", command = "OpenLivesWindow"},
    {name = "Notebook", command = "OpenNotebook"},
    {name = "Settings", command = "OpenSettingsWindow"},
    {name = "EnableNotify", command = "OpenEnableNotifyWindow"},
    {name = "StarsPopup", command = "OpenStarsPopupWindow"},
    {name = "NotEnoughStars", command = "OpenNotEnoughStarsWindow"},
    {name = "RateApp", command = "OpenRateAppWindow"},
} do
    reopen(case)
end

StartNextLevel()
WaitForBoard()
PlayBestMove()
WaitForBoard()
local coins = Player().coins
for _, case in ipairs {
    {name = "ExitLevel", command = "OpenExitLevelWindow", close = function() Tap("ExitLevelWindow/Close") end},
    {name = "AddMoves", command = "OpenAddMovesWindow 1"},
    {name = "BoosterPurchase", open = function() Tap("GameHud/GamePanel/Boosters/GamePanelBooster/Button") end,
     close = function() Tap("BoosterPurchaseWindow/Close") end},
} do
    reopen(case)
end
ExpectEqual({Player().coins, SavedBoosters("Hammer")}, {coins, 0}, "nothing bought")
