-- Out of moves: more are bought, the second offer is declined, and the level is replayed at the cost of a life.
local function playUntilOffer()
    Expect(not PlayBoard(), "the moves to run out")
    WaitForWindow("AddMoves")
end

PreparePlayer {level = 15, cash = 1000}
SetLevel(16, "level 16\nmoves 1\ncolors 25 25 25 25 0 0\ncollect 900 Red Crystal\n" .. string.rep("\n. . . . . .", 6) .. "\n")
LaunchIntoPrologueLevel()
playUntilOffer()
Shot("add_moves")
local coins = Player().coins
Tap("AddMovesWindow/Buy")
WaitForBoard()
ExpectEqual({Board().moves, Player().coins}, {5, coins - 900}, "the moves and coins after the purchase")
ExpectSaveAgrees("the purchase")

playUntilOffer()
Tap("AddMovesWindow/Close")
WaitForWindow("StartLevel")
WaitFor("BrokenHeart")
Shot("replay")
ExpectEqual(Player().lives, 4, "the lives after the loss")
ExpectSaveAgrees("the loss")
Tap("StartLevelWindow/Play")
WaitForWindow("LevelGoalsPopup")
Shot("goals")
WaitForBoard()
ExpectEqual(Board().moves, 1, "the moves of the replay")
ExpectSaveAgrees("the replay")
