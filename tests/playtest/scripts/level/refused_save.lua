-- A save that the disk refuses in play is told as the start tells it, with what is wrong and where, whatever the request
-- that met it, and not as a window or a task that failed. The request is kept: each confirmation makes it again, the
-- save stays as it was while the disk takes nothing, and once it takes the save the same tap goes on by itself. A
-- folder where the save's journal belongs stands for the disk that takes nothing, since tests may run as root: the
-- booster that level 8 brings, a task of the story, a booster bought for a level, and the start of the level.
local SAVE, JOURNAL = "Internal/calverin.sqlite", "Internal/calverin.sqlite-journal"
ExpectError("Connection error handler received an error")
PrepareQuietStudy {level = 7, cash = 2000}
LaunchIntoStudy {lang = "ru", width = 1280, height = 720}

local function expectKept(what, shot)
    local intact = ReadData(SAVE)
    local confirm = ExpectFileTrouble("device_error_not_a_file_msg", JOURNAL, what, "Working")
    Expect(not Text("UIAlertWindow"):find(Localize("error_title"), 1, true), "no word of a failed window " .. what)
    if shot then
        Wait(1)
        Shot(shot)
    end
    Tap(confirm)
    confirm = ExpectFileTrouble("device_error_not_a_file_msg", JOURNAL, what .. " again", "Working")
    Expect(ReadData(SAVE) == intact, "the save to be as it was " .. what)
    RemoveData(JOURNAL)
    Tap(confirm)
    WaitUntilGone("UIAlertWindow")
end

WriteData(JOURNAL .. "/blocked", "")
Tap("PlayButton")
expectKept("for the booster of level 8", "refused_booster")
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
expectKept("for a task")
WaitUntil(function() return Player().stars == 4 and Story().missions[1] ~= 1 end, "the task done once the disk takes it")
ExpectSaveAgrees("once the disk takes the task")
Kill()

RemoveData("")
PrepareQuietStudy {level = 15, cash = 2000}
LaunchIntoStudy {width = 1280, height = 720}
Tap("PlayButton")
WaitForWindow("StartLevel")
local coins = Player().coins
WriteData(JOURNAL .. "/blocked", "")
Tap(FindAll("StartLevelWindow/Boosters/Button")[3])
Tap("BoosterPurchaseWindow/Buy")
expectKept("for a booster bought")
WaitForWindow("StartLevel")
Expect(Player().coins < coins, "the coins paid once the disk takes the purchase")
ExpectSaveAgrees("once the disk takes the purchase")
WriteData(JOURNAL .. "/blocked", "")
Tap("StartLevelWindow/Play")
expectKept("for the start of the level", "refused_start")
WaitForBoard()
ExpectSaveAgrees("once the disk takes the start")
