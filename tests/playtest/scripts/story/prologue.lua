-- A new player sees the film of the detective who needs an assistant and of the knock at his door, and is then hired:
-- three levels, three tasks and a kill in a level, on the way to the first chapter.
-- long
Start()
-- The film comes after the prologue's comic and before the prologue, whose first words are said at the door.
FollowStoryUntil(function() return Find("VideoCover") end, "the intro after the comic")
ExpectEqual({Story().chapter, Player().introShowed}, {0, false}, "the story when the intro begins")
Wait(6)
Shot("intro")
FollowStoryUntil(function() return State().window == "InputMouseName" end, "the naming of the assistant")
ExpectEqual(Player().introShowed, true, "the intro seen before the assistant is named")
FollowFirstLevelTutorial()
Expect(PlayBoard(), "the first level to be won")
TapOnUntil(function() return State().screen == "Location" end, "the way back to the study", "Onward/Skip", "Windows/Continue")
TapAsHinted("investigation_0", "NotebookButton")
ExpectEqual({Player().level, Player().stars, Player().mouseName}, {1, 1, "Ruvora"}, "the player")
TapAsHinted("investigation_1", "Windows/ActionButton")
ReadHint("investigation_2")
ExpectEqual({Player().stars, Story().missions}, {0, {2}}, "the stars and tasks left")

Tap("PlayButton")
WaitForTutorialEnd("Investigation")
Tap("StartLevelWindow/Play")
FollowLevelTutorials(2)
PlayBestMove()
Kill()
MoveClock(60)
Launch()
FollowStoryUntilIdle()
ExpectEqual({Player().lives, Story().missions}, {4, {2}}, "the lives and tasks after the kill")
Shot("restored")

StartNextLevel()
WinLevel()
-- Early in the prologue a win leads straight on to the next task.
WaitUntil(function() return Containing(State().windows, "Notebook")[1] end, "the casebook after the second level")
DoMission()
StartNextLevel()
FollowLevelTutorials(3)
Expect(PlayBoard(), "the third level to be won")
WaitUntil(function() return not TryTap("EndLevelPopupWindow/Skip") and State().screen == "Location" end, "the location", 120)
DoMission()
-- The card closes as soon as it has appeared, so it never stands open on top; the film, seen already, is not shown
-- again after the assistant has been hired.
FollowStoryUntil(function() return Containing(State().windows, "TwoWeeksBefore")[1] end, "the card before the chapter")
FollowStoryUntil(function()
    Expect(not Find("VideoCover"), "no intro after the prologue")
    return State().window == "StartLevel"
end, "the first level of the chapter")
ExpectEqual({Story().chapter, Player().introShowed}, {1, true}, "the chapter and the intro")
