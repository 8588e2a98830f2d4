-- The riddle on the way into the prologue's level is given the same answer in Russian as in English, and leaves the
-- player the same lives: a wrong answer earns no unlimited ones.
PreparePlayer {level = 15, cash = 1000}
LaunchIntoPrologueLevel {lang = "ru"}
ExpectEqual(SavedParam("enigmaCompleted"), "{\"data\":[\"capital\"]}", "the riddle answered on the way")
local player = Player()
ExpectEqual({player.lives, player.unlimitedLives, player.coins}, {5, false, 1600}, "the lives and coins after it")
