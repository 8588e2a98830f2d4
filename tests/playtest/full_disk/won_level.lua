-- A level won while the save's disk takes nothing more is told as the disk's trouble, and the win is kept: each
-- confirmation sends the end of the level again, and once there is room it is stored and rewarded as ever. No life goes
-- for it, then or at the next start.
local FILLER = "Internal/filler"
PreparePlayer {level = 15}
SetLevel(16, "level 16\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 3 Red Crystal\n" .. string.rep("\n. . . . . .", 6) .. "\n")
LaunchIntoPrologueLevel()
WaitForBoard()
AllowError("FinishGame")
AllowError("No room left")
FillData(FILLER)
Expect(PlayBoard(), "the bot to win")
WaitUntil(function() return State().window == "Alert" or TryTap("EndLevelPopupWindow/Skip") and false end, "the alert", 120)
local confirm = ExpectFileTrouble("device_error_no_room_msg", "/Internal.", "for the won level", "Working")
Shot("won_on_full_disk")
Tap(confirm)
confirm = ExpectFileTrouble("device_error_no_room_msg", "/Internal.", "while the disk is still full", "Working")
ExpectEqual(SavedPlayer().level, 15, "the level in the save while it takes nothing")
RemoveData(FILLER)
Tap(confirm)
WaitUntil(function() return not TryTap("EndLevelPopupWindow/Skip") and State().screen == "Location" end, "the location", 120)
ExpectEqual({Player().level, Player().lives}, {16, 5}, "the level and the lives once the win is stored")
ExpectSaveAgrees("once the win is stored")

Kill()
Start()
FollowStoryUntilIdle()
ExpectEqual({Player().level, Player().lives}, {16, 5}, "the level and the lives at the next start")
