-- A save that the disk refuses in the story is told as the start tells it, with what is wrong and where, and kept: each
-- confirmation makes the request again, and once the disk takes the save it goes on by itself. The riddle that a start
-- offers, and the look chosen for a thing. A folder where the save's journal belongs stands for the disk that takes
-- nothing, since tests may run as root.
local JOURNAL = "Internal/calverin.sqlite-journal"
PreparePlayer {level = 9, stars = 20, cash = 1500, dailyBonusReceivedDay = 2, dailyBonusReceived = SaveTime(-86400)}
SetInvestigation("chapter", 2)
SetInvestigation("currentState", "InProgress")
SetInvestigation("completedMissions", "1,2,3")
Start()

-- The daily bonus is stored as its window opens; the riddle that comes after it is not.
WaitUntil(function() return State().window == "DailyBonus" or (TryTap("MainLaunchScreen/Play") and false) end,
    "the daily bonus", 120)
local function riddleActivated() return Sql("SELECT value FROM player_param WHERE key = 'isEnigmaActivated'") end
ExpectEqual(riddleActivated(), "False", "the riddle in the save before it is offered")
WriteData(JOURNAL .. "/blocked", "")
ExpectError("Connection error handler received an error")
Tap("DailyBonusWindow/Collect")
Tap(ExpectFileTrouble("device_error_not_a_file_msg", JOURNAL, "for the riddle", "Ready"))
local confirm = ExpectFileTrouble("device_error_not_a_file_msg", JOURNAL, "for the riddle again", "Ready")
RemoveData(JOURNAL)
ExpectEqual(riddleActivated(), "False", "the riddle in the save while the disk takes nothing")
Tap(confirm)
FollowStoryUntil(function() return Story().state == "InProgress" and State().idle and not State().window end,
    "the square after the riddle")
ExpectEqual(riddleActivated(), "True", "the riddle in the save once the disk takes it")
ExpectSaveAgrees("after the riddle")
Kill()

-- A look chosen for the armchair of the study.
RemoveData("")
PrepareQuietStudy {level = 9}
LaunchIntoStudy {console = true}
Console("Customize Armchair")
WaitForWindow("Customization")
Wait(1)
WriteData(JOURNAL .. "/blocked", "")
Tap(FindAll("CustomizationPanel/Area")[2])
Wait(1)
Tap("CustomizationConfirmButton")
Tap(ExpectFileTrouble("device_error_not_a_file_msg", JOURNAL, "for the armchair's look", "Working"))
confirm = ExpectFileTrouble("device_error_not_a_file_msg", JOURNAL, "for the armchair's look again", "Working")
RemoveData(JOURNAL)
ExpectEqual(Sql("SELECT count(*) FROM customizable_item WHERE objectUid = 'Armchair'"), "0", "the look in the save")
Tap(confirm)
WaitUntil(function() return Sql("SELECT count(*) FROM customizable_item WHERE objectUid = 'Armchair'") == "1" end,
    "the look in the save once the disk takes it")
WaitUntil(function() return not State().window end, "the alert and the choice to close")
