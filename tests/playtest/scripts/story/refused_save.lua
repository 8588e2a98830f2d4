-- A save that the disk refuses in the story is told as the start tells it, with what is wrong and where, where it was
-- only logged before: the riddle that a start offers, and the look chosen for a thing. A folder where the save's
-- journal belongs stands for the disk that takes nothing, since tests may run as root.
local JOURNAL = "Internal/calverin.sqlite-journal"
PreparePlayer {level = 9, stars = 20, cash = 1500, dailyBonusReceivedDay = 2, dailyBonusReceived = SaveTime(-86400)}
SetInvestigation("chapter", 2)
SetInvestigation("currentState", "InProgress")
SetInvestigation("completedMissions", "1,2,3")
Start()

-- The daily bonus is stored as its window opens; the riddle that comes after it is not.
WaitUntil(function() return State().window == "DailyBonus" or (TryTap("MainLaunchScreen/Play") and false) end,
    "the daily bonus", 120)
local enigma = Sql("SELECT value FROM player_param WHERE key = 'enigmaCurrentId'")
WriteData(JOURNAL .. "/blocked", "")
AllowError("Enigma activation failed")
Tap("DailyBonusWindow/Collect")
Tap(ExpectFileTrouble("device_error_not_a_file_msg", JOURNAL, "for the riddle", "Ready"))
RemoveData(JOURNAL)
FollowStoryUntil(function() return Story().state == "InProgress" and State().idle and not State().window end,
    "the square after the refused riddle")
ExpectEqual(Sql("SELECT value FROM player_param WHERE key = 'enigmaCurrentId'"), enigma, "the riddle in the save")
ExpectSaveAgrees("after the refused riddle")
Kill()

-- A look chosen for the armchair of the study.
RemoveData("")
PrepareQuietStudy {level = 9}
LaunchIntoStudy {console = true}
Console("Customize Armchair")
WaitForWindow("Customization")
Wait(1)
WriteData(JOURNAL .. "/blocked", "")
AllowError("Can't save entry data: CustomizableItemData")
Tap(FindAll("CustomizationPanel/Area")[2])
Wait(1)
Tap("CustomizationConfirmButton")
Tap(ExpectFileTrouble("device_error_not_a_file_msg", JOURNAL, "for the armchair's look", "Working"))
RemoveData(JOURNAL)
WaitUntil(function() return not State().window end, "the alert and the choice to close")
ExpectEqual(Sql("SELECT count(*) FROM customizable_item WHERE objectUid = 'Armchair'"), "0", "the look in the save")
