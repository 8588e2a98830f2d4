-- Unlimited lives that the riddle gives reach the player as its prize window closes, and not while it is open; they
-- run from the answer, as the save keeps them, and not from when the window is closed: two hours away with the window
-- open leave none, and the next lost level costs a life.
PreparePlayer {level = 12, lives = 5, isEnigmaActivated = true, enigmaCurrentId = "english_drink",
    enigmaCompleted = '{"data":["capital"]}', dailyBonusReceived = SaveTime(0), dailyBonusReceivedDay = 1}
SetPlayer("enigmaLastTry", SaveTime(-25 * 3600))
SetInvestigation("chapter", 2)
SetInvestigation("currentState", "InProgress")
SetInvestigation("completedMissions", "1,2,3,4")
SetLevelLostAtOnce(13)
Start()
FollowStoryUntil(function() return State().window == "EnigmaQuestion" end, "the riddle at the start", 120)
Tap("EnigmaQuestionWindow/=" .. Localize("enigma_english_drink_an_1"))
WaitForWindow("EnigmaPrize")
ExpectEqual(SavedPlayer().unlimitedLives, true, "unlimited lives in the save as the prize is given")
ExpectEqual(Player().unlimitedLives, false, "the player's unlimited lives while the prize window is open")

StayAway(2 * 3600)
Wait(1)
ExpectEqual(SavedPlayer().unlimitedLives, false, "unlimited lives in the save two hours later")
Tap("EnigmaPrizeWindow/Collect")
WaitUntilGone("EnigmaPrizeWindow")
FollowStoryUntil(function() return State().idle and not State().window and FindTappable("PlayButton") end, "the location")
ExpectEqual(Player().unlimitedLives, false, "unlimited lives once the prize is collected")
ExpectSaveAgrees("the prize collected")

StartLevelFromStudy()
LoseLevel()
ExpectEqual(Player().lives, 4, "the lives after the loss")
ExpectSaveAgrees("the lost level")
