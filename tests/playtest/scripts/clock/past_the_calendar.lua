-- A clock set past the last day that the save's dates hold, if only for a moment, is not followed: the game's clock
-- goes on in real time, so that a wait stored then fits in the save and ends a period later, and with the clock put
-- right the daily bonus and the riddle come no sooner than they would have. Were the game's clock to stay beyond the
-- calendar, every date stored since would read as long past.
local kSteps, kStep = 130, 2000000000 -- some 8000 years, in moves that the clock takes
local offered = 0

local function moveYears(sign)
    for _ = 1, kSteps do MoveClock(sign * kStep) end
    Wait(1)
end

local function restart(what)
    Kill()
    local windows = {}
    LaunchPastRiddle(windows)
    if windows.DailyBonus or windows.EnigmaQuestion then offered = offered + 1 end
    ExpectEqual(offered, 0, what .. ": neither the daily bonus nor the riddle offered")
    ExpectSaveAgrees(what)
end

PrepareQuietStudy({level = 12, lives = 5, cash = 2000, stars = 1, dailyBonusReceived = SaveTime(0),
    dailyBonusReceivedDay = 1, isEnigmaActivated = true, enigmaCurrentId = "english_drink",
    enigmaCompleted = '{"data":["capital"]}', enigmaLastTry = SaveTime(0)}, 1)
SetLevelLostAtOnce(13)
LaunchIntoStudy()
moveYears(1)
Expect(SaveTime(0) < "2100", "the game's clock where it was, not at " .. SaveTime(0))
StartLevelFromStudy()
LoseLevel()
ExpectEqual(Player().lives, 4, "the lives after the loss")
local due = SecondsUntilSaved("livesRestore")
Expect(due > 250 and due <= 300, "the next life a period on in the save, not in " .. due .. " s")
ExpectSaveAgrees("the loss past the calendar")
-- A start with the clock still there goes on from the save's reading.
restart("a start with the clock past the calendar")
ExpectEqual(Player().lives, 4, "the lives at a start with the clock past the calendar")

moveYears(-1)
for i = 1, 3 do
    restart("start " .. i .. " with the clock put right")
    StayAway(40)
end
ExpectEqual(Player().lives, 4, "the lives before their period")
StayAway(300)
ExpectEqual(Player().lives, 5, "the next life a period after the loss")
ExpectSaveAgrees("the next life")
