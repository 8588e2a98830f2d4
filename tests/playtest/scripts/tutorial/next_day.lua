-- A new player who wins the first level on the next day is led on by the casebook's tutorial: the rate prompt, due now,
-- does not come to cover the location while the tutorial holds the input. It follows the next win.
Start()
FollowFirstLevelTutorial()
MoveClock(24 * 3600)
Expect(PlayBoard(), "the first level to be won")
TapOnUntil(function() return State().screen == "Location" end, "the way back to the study", "Onward/Skip", "Windows/Continue")
TapAsHinted("investigation_0", "NotebookButton")
TapAsHinted("investigation_1", "Windows/ActionButton")
TapAsHinted("investigation_2", "PlayButton")
WaitForTutorialEnd("Investigation")
Expect(not Containing(State().windows, "RateApp")[1], "no rate prompt yet")

Tap("StartLevelWindow/Play")
FollowLevelTutorials(2)
Expect(PlayBoard(), "the second level to be won")
WaitUntil(function() return not TryTap("EndLevelPopupWindow/Skip") and State().window == "RateApp" end, "the rate prompt", 120)
Tap("RateAppNewWindow/Close")
WaitUntilGone("RateAppNewWindow")
