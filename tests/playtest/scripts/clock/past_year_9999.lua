-- A save that an earlier build left with the clock past the last day of the year 9999 is read by the next start, with
-- the clock put right again: its dates at the end of the calendar, and the game clock's reading past it, which is taken
-- for a damaged one, so that the game's clock goes on from the device's. The next life, stored beyond its period, is
-- then due a period on, and neither the daily bonus nor the riddle, taken at the end of the calendar, comes again.
PrepareQuietStudy({level = 5, lives = 4, cash = 2000, stars = 1, livesRestore = "9999-12-31 23:59:59",
    dailyBonusReceived = "9999-12-31 23:59:59", dailyBonusReceivedDay = 1}, 1)
Sql("INSERT OR REPLACE INTO settings (key, value) VALUES ('gameClock', '253403300800000 253403300800000 0 simulated-1')")
local windows = {}
LaunchPastRiddle(windows)
Expect(SaveTime(0) < "2100", "the game's clock by the device's, not at " .. SaveTime(0))
Expect(not windows.DailyBonus, "no daily bonus after one taken at the end of the calendar")
ExpectEqual(Player().lives, 4, "the lives at the next start")
local due = SecondsUntilSaved("livesRestore")
Expect(due > 250 and due <= 300, "the next life a period on, not in " .. due .. " s")
ExpectSaveAgrees("the next start")
