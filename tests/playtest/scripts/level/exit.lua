-- Leaving a level: before a move it costs nothing; after one the exit window asks, and leaving costs a life.
local function leave()
    Tap("GameSettingsButton")
    Tap("GameSettingsPanel/Strip/Exit")
end

PreparePlayer {level = 15}
SetLevel(16, "level 16\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 60 Red Crystal\n" .. string.rep("\n. . . . . .", 6) .. "\n")
LaunchIntoPrologueLevel()
WaitForBoard()
-- A booster that the player lacks is offered, not aimed; a look at the offer is no move.
Tap(FindAll("GamePanelBooster/Button")[1])
WaitForWindow("BoosterPurchase")
Tap("BoosterPurchaseWindow/Close")
WaitForBoard()
ExpectEqual({Board().state, Board().turns}, {"Playing", 0}, "the board after the offer")
leave()
WaitUntil(function() return State().screen == "Location" end, "the location")
ExpectEqual({Player().lives, Sql("SELECT level, reason FROM player_game")}, {5, "16|4"}, "the lives and the attempt")
ExpectSaveAgrees("leaving before a move")

FollowStoryUntilIdle()
Tap("PlayButton")
Tap("StartLevelWindow/Play")
WaitForBoard()
PlayBestMove()
WaitForBoard()
leave()
WaitForWindow("ExitLevel")
Shot("exit")
Tap("ExitLevelWindow/Continue")
WaitForBoard()
ExpectEqual(Player().lives, 5, "the lives after staying")
leave()
Tap("ExitLevelWindow/Exit")
WaitForWindow("StartLevel")
ExpectEqual({Player().lives, Sql("SELECT reason FROM player_game WHERE id = 2")}, {4, "3"}, "the lives and the attempt")
ExpectSaveAgrees("leaving after a move")

Tap("StartLevelWindow/Close")
WaitUntil(function() return State().screen == "Location" end, "the location")
FollowStoryUntilIdle()
ExpectEqual(Sql("SELECT count(*) FROM player_game"), "2", "the attempts")
ExpectSaveAgrees("declining the replay")

-- Before a move, a booster taken along is kept. With unlimited lives it still makes the window ask after a move, and
-- leaving then costs the booster but no life.
local function playWithBombs()
    Tap("PlayButton")
    WaitForWindow("StartLevel")
    Tap(FindAll("StartLevelWindow/Boosters/Button")[3])
    Tap("StartLevelWindow/Play")
    WaitForBoard()
end

Kill()
SetPlayer("infLives", SaveTime(3600))
SetBoosters("Bombs", 2)
Launch()
FollowStoryUntilIdle()
WaitUntilGone("NewMissionHint")
playWithBombs()
leave()
WaitUntil(function() return State().screen == "Location" end, "the location")
ExpectEqual({Player().boosters.Bombs, Sql("SELECT reason, boosters FROM player_game WHERE id = 3")}, {2, "4|Bombs"},
    "the bombs and the attempt")
ExpectSaveAgrees("leaving with bombs before a move")

FollowStoryUntilIdle()
playWithBombs()
PlayBestMove()
WaitForBoard()
local lives = Player().lives
leave()
WaitForWindow("ExitLevel")
Shot("exit_unlimited")
Tap("ExitLevelWindow/Exit")
WaitForWindow("StartLevel")
ExpectEqual({Player().lives, Player().unlimitedLives, Player().boosters.Bombs}, {lives, true, 1}, "the lives and bombs")
ExpectSaveAgrees("leaving with unlimited lives")

-- A life is reported spent only where one was taken.
ExpectEqual(Map(Events("analytics", "item_spent"), function(record) return record.params.item_id end), {"Life", "Bombs"},
    "what was reported spent")
ExpectEqual(Map(Filter(Journal("analytics"), function(record) return record.event:find("^level_") end),
    function(record) return record.event end),
    {"level_start", "level_fail", "level_start", "level_quit", "level_start", "level_fail", "level_start", "level_quit"},
    "the events of the levels")
