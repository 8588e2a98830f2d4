-- Without lives a level asks for them: closing the lives window lets the story go on with the HUD in place, and lives
-- bought there let the level start.
PreparePlayer {level = 15, lives = 0, livesRestore = SaveTime(300)}
SetLevel(16, "level 16\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 3 Red Crystal\n" .. string.rep("\n. . . . . .", 6) .. "\n")
Launch()
FollowStoryUntil(function() return State().window == "Lives" end, "the lives window")
Tap("LivesWindow/Close")
FollowStoryUntilIdle()
ExpectEqual({State().screen, State().cutScene, Player().lives, Sql("SELECT count(*) FROM player_game")},
    {"Location", false, 0, "0"}, "the screen, story, lives and attempts")
ExpectEqual(Story().missions, {1}, "the tasks")
for _, panel in ipairs {"LivesPanel", "CashPanel", "StarsPanel", "PlayButton"} do WaitFor(panel) end

-- The life that comes back pays for the level.
MoveClock(300)
WaitUntil(function() return Player().lives == 1 end, "a life")
Tap("PlayButton")
Tap("StartLevelWindow/Play")
WinLevel()
ExpectEqual({Player().level, Player().lives}, {16, 1}, "the level and lives after the win")
ExpectSaveAgrees("the win")

-- Lives bought in the lives window let the level start.
Kill()
SetPlayer("lives", 0)
SetPlayer("cash", 5000)
Launch()
FollowStoryUntilIdle()
WaitUntilGone("NewMissionHint")
Tap("PlayButton")
WaitForWindow("Lives")
Tap("LivesWindow/Lives/Refill")
WaitUntil(function() return Player().lives == 5 end, "the lives")
Tap("LivesWindow/Close")
WaitForWindow("StartLevel")
Expect(Player().lives > 0 and Player().coins < 5000, "lives for coins")
ExpectSaveAgrees("the refill")
Tap("StartLevelWindow/Play")
WaitForBoard()
