-- The booster that the next level brings is shown before a plain play only, and once.
PreparePlayer {level = 17, cash = 2000}
SetLevel(18, "level 18\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 60 Red Crystal\n" .. string.rep("\n. . . . . .", 6) .. "\n")
LaunchIntoPrologueLevel()
WaitForBoard()
Expect(not Containing(State().windows, "BoosterUnlocked")[1], "no new booster before the story's level")
LeaveLevelForStudy()

Tap("PlayButton")
WaitForWindow("BoosterUnlocked")
Shot("unlocked")
Tap("BoosterUnlockedWindow/Continue")
WaitForWindow("StartLevel")
ExpectEqual(Sql("SELECT value FROM player_param WHERE key = 'unlockedBoosters'"), "1", "the unlocked boosters")
Tap("StartLevelWindow/Close")
WaitUntilGone("StartLevelWindow")

Tap("PlayButton")
WaitForWindow("StartLevel")
ExpectEqual(Player().boosters.Rainbow, 2, "the rainbows that came with it")
ExpectSaveAgrees("the new booster")

-- One that the player does not own is offered for sale, and bought on the second offer.
local coins = Player().coins
Tap(FindAll("StartLevelWindow/Boosters/Button")[3])
WaitForWindow("BoosterPurchase")
Shot("purchase")
Tap("BoosterPurchaseWindow/Close")
WaitForWindow("StartLevel")
ExpectEqual({Player().coins, Player().boosters.Bombs}, {coins, 0}, "the coins and bombs after declining")
ExpectSaveAgrees("declining the purchase")

Tap(FindAll("StartLevelWindow/Boosters/Button")[3])
Tap("BoosterPurchaseWindow/Buy")
WaitForWindow("StartLevel")
WaitUntil(function() return Player().boosters.Bombs == 3 end, "the bombs")
ExpectEqual(Player().coins, coins - 900, "the coins after buying")
ExpectSaveAgrees("the purchase")
