-- A level lost with the clock past the last day of the year 9999 leaves a save that the next start reads, with the
-- clock put right again. The game's clock never runs back, so it stays at the end of the calendar, where the next life
-- is due at once: the start gives it, and the save agrees.
PrepareQuietStudy({level = 5, lives = 5, cash = 2000, stars = 1}, 1)
SetLevelLostAtOnce(6)
LaunchIntoStudy()
-- The clock moves at most some 68 years at a time.
local step, steps = 2000000000, 0
local function year() return tonumber(SaveTime(0):match("^(%d+)-")) end
while year() < 9999 or SaveTime(0) ~= "9999-12-31 23:59:59" and year() < 10000 do
    MoveClock(step)
    steps = steps + 1
end
MoveClock(step)
Wait(1)
StartLevelFromStudy()
LoseLevel()
ExpectEqual(Player().lives, 4, "the lives after the loss")
ExpectEqual(Sql("SELECT value FROM player_param WHERE key = 'livesRestore'"), "9999-12-31 23:59:59", "the next life")
Kill()
for _ = 0, steps do MoveClock(-step) end
LaunchIntoStudy()
ExpectEqual(Player().lives, 5, "the lives at the next start")
ExpectSaveAgrees("the next start")
