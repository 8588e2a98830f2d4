-- A new player is led through the first level and the casebook to the second level, and on through that.
Start()
FollowFirstLevelTutorial()
Expect(PlayBoard(), "the first level to be won")
TapOnUntil(function() return State().screen == "Location" end, "the way back to the study", "Onward/Skip", "Windows/Continue")

TapAsHinted("investigation_0", "NotebookButton")
TapAsHinted("investigation_1", "Windows/ActionButton")
TapAsHinted("investigation_2", "PlayButton")
WaitForTutorialEnd("Investigation")
WaitForWindow("StartLevel")
