-- A level won while the save's folder may not be written is told as the folder's trouble, and the win is kept: once the
-- folder may be written again, the confirmation stores it and no life goes for it. Run by other_user.sh as an ordinary
-- user, whom file modes stop.
PreparePlayer {level = 15}
SetLevel(16, "level 16\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 3 Red Crystal\n" .. string.rep("\n. . . . . .", 6) .. "\n")
LaunchIntoPrologueLevel()
WaitForBoard()
ExpectError("Connection error handler received an error")
SetDataMode("Internal", "555")
Expect(PlayBoard(), "the bot to win")
WaitUntil(function() return State().window == "Alert" or TryTap("EndLevelPopupWindow/Skip") and false end, "the alert", 120)
local confirm = ExpectFileTrouble("device_error_unwritable_msg", "/Internal.", "for the won level", "Working")
Shot("won_in_unwritable_folder")
Tap(confirm)
confirm = ExpectFileTrouble("device_error_unwritable_msg", "/Internal.", "while the folder may not be written", "Working")
SetDataMode("Internal", "755")
Tap(confirm)
WaitUntil(function() return not TryTap("EndLevelPopupWindow/Skip") and State().screen == "Location" end, "the location", 120)
ExpectEqual({Player().level, Player().lives}, {16, 5}, "the level and the lives once the win is stored")
ExpectSaveAgrees("once the win is stored")
