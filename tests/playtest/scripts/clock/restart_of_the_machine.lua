-- A kill, a restart of the machine and the phone's clock set back an hour while the game was closed: play may have gone
-- on for up to a minute past the last reading that the save holds, and that minute counts, so that a life that play
-- showed stays, and unlimited lives have no more left than play showed. A machine that names none of its runs takes
-- a start after a kill for one in the same run: it neither goes back nor gains the minute.

--- The game's clock in the save's reading, in whole seconds after 2024-03-04 12:00:00, where the phone's clock starts.
local function readingSecond()
    local game = Sql("SELECT value FROM settings WHERE key = 'gameClock'"):match("^(%d+) ")
    return math.floor(tonumber(game) / 1000) - 1709553600
end

local function waitUntilClock(moment)
    WaitUntil(function() return SaveTime(0) >= moment end, "the game's clock at " .. moment, 60)
end

-- The next life due at 12:00:20; the save counts it only when the game next loads the record.
PrepareQuietStudy {level = 12, lives = 2, livesRestore = "2024-03-04 12:00:20"}
LaunchIntoStudy()
ExpectEqual(readingSecond(), 0, "the reading stored as the save was taken in, at 12:00:00")
waitUntilClock("2024-03-04 12:00:23")
ExpectEqual(Player().lives, 3, "the life that came at 12:00:20")
ExpectEqual(readingSecond(), 0, "no reading stored since 12:00:00")
Kill()
RestartMachine()
MoveClock(-3600)
LaunchIntoStudy()
ExpectEqual(readingSecond(), 60, "the start after the restart goes on from 12:01:00, a minute past the reading")
ExpectEqual(Player().lives, 3, "the life that play showed, after the restart")
ExpectSaveAgrees("after the restart")
Kill()
MoveClock(3600)

-- Unlimited lives for a day: after the restart they have a minute less left than at the reading.
RemoveData("")
PrepareQuietStudy {level = 12, lives = 5, infLives = SaveTime(86400), infLivesPeriod = 86400}
LaunchIntoStudy()
local atReading = readingSecond()
Wait(20)
local shown = UnlimitedLeft("in play")
Kill()
RestartMachine()
MoveClock(-3600)
LaunchIntoStudy()
ExpectEqual(readingSecond(), atReading + 60, "the start after the restart, a minute past the reading")
local left = UnlimitedLeft("after the restart")
Expect(left < shown, "unlimited lives after the restart with " .. left .. " s left, less than the " .. shown ..
    " s that play showed")
Kill()
MoveClock(3600)

-- A machine that names none of its runs, and a kill 21 s after the last reading: the next start goes on in real time,
-- and one after the phone's clock was set back while the game was closed does not go back.
SetBootNamed(false)
RemoveData("")
PrepareQuietStudy {level = 12, lives = 5}
LaunchIntoStudy()
local stored = readingSecond()
Wait(21)
local before = SaveTime(0)
Kill()
PassTime(2)
Start()
WaitForStartup()
Expect(SaveTime(0) >= before, "the game's clock at " .. SaveTime(0) .. ", not back from " .. before)
Expect(readingSecond() < stored + 60, "a start in the same run, " .. readingSecond() - stored ..
    " s past the reading before, not taken for a restart")
Wait(21)
before = SaveTime(0)
Kill()
MoveClock(-3600)
Start()
WaitForStartup()
Expect(SaveTime(0) >= before, "the game's clock after the phone's was set back at " .. SaveTime(0) .. ", not back from " ..
    before)
