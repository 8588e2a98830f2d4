-- The bonus phase begins as soon as the level-complete popup has finished opening, with no still spell in between.
SetLevel(16, "level 16\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 3 Red Crystal\n" .. string.rep("\n. . . . . .", 6) .. "\n")
PreparePlayer {level = 15}
LaunchIntoPrologueLevel()
FollowStoryUntil(function() return Board() and Board().waiting end, "the board")
Expect(PlayBoard(), "the bot to win")
WaitForWindow("EndLevelPopup")
local opened = Frame()
WaitUntil(function() return Board().state == "BonusActivation" end, "the bonus phase", 10)
-- The popup's own movements take 2.22 s.
local seconds = (Frame() - opened) / 60
Expect(seconds < 2.4, "the bonus phase " .. seconds .. " s after the popup opened")
WaitUntil(function() return not TryTap("EndLevelPopupWindow/Skip") and State().screen == "Location" end, "the location", 120)
