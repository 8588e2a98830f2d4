-- A save that the disk refuses in play is told as the start tells it, with what is wrong and where, whatever the request
-- that met it, and not as a window or a task that failed; the save stays as it was, and once the disk takes it again the
-- same tap goes on. A folder where the save's journal belongs stands for the disk that takes nothing, since tests may
-- run as root: the booster that level 8 brings, a task of the story, a booster bought for a level, and the start of the
-- level.
local SAVE, JOURNAL = "Internal/calverin.sqlite", "Internal/calverin.sqlite-journal"
ExpectError("Default error handler received an error")
AllowError("SetPlayerUnlockedBooster")
AllowError("StartGame")
PrepareQuietStudy {level = 7, cash = 2000}
LaunchIntoStudy {lang = "ru", width = 1280, height = 720}

local function expectRefused(what, shot)
    local intact = ReadData(SAVE)
    local confirm = ExpectFileTrouble("device_error_not_a_file_msg", JOURNAL, what, "Working")
    Expect(not Text("UIAlertWindow"):find(Localize("error_title"), 1, true), "no word of a failed window " .. what)
    if shot then
        Wait(1)
        Shot(shot)
    end
    Tap(confirm)
    WaitUntilGone("UIAlertWindow")
    Expect(ReadData(SAVE) == intact, "the save to be as it was " .. what)
end

WriteData(JOURNAL .. "/blocked", "")
Tap("PlayButton")
expectRefused("for the booster of level 8", "refused_booster")
RemoveData(JOURNAL)
Tap("PlayButton")
WaitForWindow("BoosterUnlocked")
Tap("BoosterUnlockedWindow/Continue")
WaitForWindow("StartLevel")
ExpectSaveAgrees("once the disk takes the booster")
Kill()

RemoveData("")
PrepareQuietStudy({level = 15, cash = 2000, stars = 5}, 1)
LaunchIntoStudy {width = 1280, height = 720}
WriteData(JOURNAL .. "/blocked", "")
Tap("NotebookButton")
Tap("NotebookWindow/ActionButton")
AllowError("Mission action failed")
expectRefused("for a task")
ExpectEqual({Player().stars, Story().missions}, {5, {1}}, "the stars and the task after the refused task")
TryTap("NotebookWindow/Close")
WaitUntil(function() return not State().window end, "the casebook to close")
Tap("PlayButton")
WaitForWindow("StartLevel")
local coins = Player().coins
Tap(FindAll("StartLevelWindow/Boosters/Button")[3])
Tap("BoosterPurchaseWindow/Buy")
expectRefused("for a booster bought")
ExpectEqual(Player().coins, coins, "the coins after the refused purchase")
TryTap("BoosterPurchaseWindow/Close")
WaitForWindow("StartLevel")
Tap("StartLevelWindow/Play")
expectRefused("for the start of the level", "refused_start")
ExpectEqual(Board(), nil, "the board after the refused start")

RemoveData(JOURNAL)
StartNextLevel()
WaitForBoard()
ExpectSaveAgrees("once the disk takes the save again")
