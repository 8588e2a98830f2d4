-- A win raises the level and pays; a loss of the last life leads back to the location and to the lives window.
local function level(number, moves, goal)
    SetLevel(number, "level " .. number .. "\nmoves " .. moves .. "\ncolors 25 25 25 25 0 0\ncollect " .. goal
        .. " Red Crystal\n" .. string.rep("\n. . . . . .", 6) .. "\n")
end

PreparePlayer {level = 15, lives = 1, livesRestore = SaveTime(3000)}
level(16, 20, 3)
level(17, 1, 900)
LaunchIntoPrologueLevel()
local before = Player()
WinLevel()
local after = Player()
ExpectEqual({after.level, after.lives}, {16, 1}, "the level and lives after the win")
Expect(after.stars > before.stars and after.coins > before.coins, "stars and coins for the win")
ExpectEqual(Sql("SELECT level, reason FROM player_game"), "16|1", "the attempt")
ExpectSaveAgrees("the win")

StartNextLevel()
Expect(not PlayBoard(), "the moves to run out")
Tap("AddMovesWindow/Close")
WaitForWindow("Lives")
ExpectEqual({State().screen, Player().level, Player().lives}, {"Location", 16, 0}, "the screen, level and lives")
ExpectEqual(Sql("SELECT level, reason FROM player_game WHERE id = 2"), "17|6", "the attempt")
ExpectSaveAgrees("the loss")
