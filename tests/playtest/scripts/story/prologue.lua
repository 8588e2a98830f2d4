-- A new player is hired: three levels, three tasks, a kill in a level, and the intro on the way to the first chapter.
-- long
Launch()
WinLevel()
FollowStoryUntilIdle()
ExpectEqual({Player().level, Player().stars, Player().mouseName}, {1, 1, "Ruvora"}, "the player")
DoMission()
FollowStoryUntilIdle()
ExpectEqual({Player().stars, Story().missions}, {0, {2}}, "the stars and tasks left")

StartNextLevel()
PlayBestMove()
Kill()
MoveClock(60)
Launch()
FollowStoryUntilIdle()
ExpectEqual({Player().lives, Story().missions}, {4, {2}}, "the lives and tasks after the kill")
Shot("restored")

for mission = 2, 3 do
    StartNextLevel()
    WinLevel()
    DoMission()
end
FollowStoryUntil(function() return State().window == "TwoWeeksBefore" end, "the card before the intro")
Wait(6)
Shot("intro")
FollowStoryUntil(function() return State().window == "StartLevel" end, "the first level of the chapter")
ExpectEqual({Story().chapter, Player().introShowed}, {1, true}, "the chapter and the intro")
