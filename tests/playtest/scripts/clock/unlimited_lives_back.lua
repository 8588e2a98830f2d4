-- Unlimited lives are read by one rule in play, in the save and after a restart: never more than their period from
-- the present clock, and the stored end while the clock is right. Once over, a clock set back before their end gives
-- back what is left of them by that rule, but not the lives spent since, until the next start forgets them. Lives given
-- by a clock a day fast are begun anew by the clock put right, and end a period later.
local kDay = 24 * 3600

local function expectUnlimited(on, what, from, to)
    ExpectSaveAgrees(what)
    ExpectEqual({Player().unlimitedLives, SavedPlayer().unlimitedLives}, {on, on}, what .. ": unlimited in play and saved")
    if on then
        local left = UnlimitedLeft(what)
        Expect(left >= from and left <= to, what .. ": " .. from .. " to " .. to .. " s left, not " .. left)
    end
end

local function move(seconds)
    MoveClock(seconds)
    Wait(1)
end

local function restart()
    Kill()
    -- Neither the daily bonus nor the riddle, which give unlimited lives of their own.
    SetPlayer("dailyBonusReceived", SaveTime(0))
    SetPlayer("enigmaLastTry", SaveTime(0))
    LaunchIntoStudy()
end

SetLevelLostAtOnce(13)
-- Given twenty minutes ago for half an hour.
PrepareQuietStudy {level = 12, lives = 5, infLives = SaveTime(600), infLivesPeriod = 1800,
    dailyBonusReceived = SaveTime(0), dailyBonusReceivedDay = 1}
LaunchIntoStudy()
expectUnlimited(true, "given", 570, 600)

move(700)
expectUnlimited(false, "past their end")
StartLevelFromStudy()
LoseLevel()
ExpectEqual(Player().lives, 4, "the lives after a loss")
ExpectSaveAgrees("the loss")

move(-400)
expectUnlimited(true, "the clock set back before their end", 240, 300)
ExpectEqual(Player().lives, 4, "the lives spent since")
restart()
expectUnlimited(true, "the same after a restart", 210, 300)

move(400)
expectUnlimited(false, "past their end again")
move(-kDay)
expectUnlimited(true, "the clock set back a day past their start", 1790, 1800)
move(kDay)
expectUnlimited(false, "the clock put right")
restart()
expectUnlimited(false, "a start after their end")
move(-kDay)
expectUnlimited(false, "the clock set back a day after that start")
restart()
expectUnlimited(false, "a start with the clock a day back")
move(kDay)

-- Given with the clock a day fast.
Kill()
SetPlayer("infLives", SaveTime(kDay + 1800))
SetPlayer("infLivesPeriod", "1800")
SetPlayer("dailyBonusReceived", SaveTime(0))
SetPlayer("enigmaLastTry", SaveTime(0))
LaunchIntoStudy()
expectUnlimited(true, "given a day ahead", 1790, 1800)
restart()
expectUnlimited(true, "given a day ahead, after a restart", 1790, 1800)
move(1700)
expectUnlimited(true, "most of their period on", 60, 100)
move(200)
expectUnlimited(false, "their period on")
restart()
expectUnlimited(false, "after a restart")
