-- A level whose goal asks for pieces to be made starts from the story and from the start window, shows its goal, and counts
-- it down as the pieces go.
local function level(number)
    SetLevel(number, "level " .. number .. "\nmoves 40\ncolors 25 25 25 25 0 0\ncreate 4 Red Crystal\n"
        .. string.rep("\n. . . . . .", 6) .. "\n")
end

PreparePlayer {level = 15}
level(16)
level(17)
LaunchIntoPrologueLevel()
WaitForBoard()
ExpectEqual(Board().goals, {4}, "the goal at the start")
Expect(PlayBoard(), "the bot to make the four red crystals")
WaitUntil(function() return not TryTap("EndLevelPopupWindow/Skip") and State().screen == "Location" end, "the location", 120)
ExpectEqual(Player().level, 16, "the level after the win")

StartNextLevel()
WaitForBoard()
ExpectEqual({Board().goals, Player().level}, {{4}, 16}, "the goal of the next level")
