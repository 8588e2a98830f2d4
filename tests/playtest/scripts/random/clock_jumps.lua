-- A player in the second chapter plays at random from the seed, as lib/random_play.lua tells, while the phone's clock
-- jumps between the actions by days, months and a year, on and back, with the game open or away in the background. At
-- the end the player gets back to a level by the usual controls, and the save agrees.
-- long

local DAY = 24 * 3600

PreparePlayer {level = 40, lives = 2, cash = 9000, stars = 1, livesRestore = SaveTime(600)}
SetBoosters("Bombs", 2)
SetBoosters("Hammer", 1)
SetInvestigation("chapter", 2)
SetInvestigation("currentState", "InProgress")
SetInvestigation("completedMissions", "1,2,3")

PlayAtRandom {actions = 1200, more = {
    {weight = 3, act = function() MoveClock(Pick {-1, 1, -30, 30, -365, 365} * DAY) end},
    -- The phone's clock moved while the game was away: no real time passes in that.
    {weight = 2, act = function()
        SetBackground(true)
        MoveClock(Pick {-1, -365, 2} * DAY)
        SetBackground(false)
        Step()
    end},
}}
BackToALevel()
ExpectSaveAgrees("at the end")
