-- A player in the first or second chapter plays at random from the seed, as lib/random_play.lua tells, with kills at any
-- moment. At the end the player gets back to a level by the usual controls.
-- long

--- The player's save, as the seed has it: one in the first chapter or in the second.
local starts = {
    function()
        PreparePlayer {level = 12, lives = 5, cash = 2500, stars = 3}
        BeginChapterOne()
    end,
    function()
        PreparePlayer {level = 40, lives = 2, cash = 9000, stars = 1, livesRestore = SaveTime(600)}
        SetBoosters("Bombs", 2)
        SetBoosters("Hammer", 1)
        SetInvestigation("chapter", 2)
        SetInvestigation("currentState", "InProgress")
        SetInvestigation("completedMissions", "1,2,3")
    end,
}
starts[(Seed() - 1) % #starts + 1]()

PlayAtRandom {actions = 1200}
BackToALevel()
ExpectSaveAgrees("at the end")
