-- Unlimited lives are read by one rule in play, in the save and after a restart, by the game's clock, which never runs
-- back: a clock set back while they run leaves them counting down in real time, and once over they stay over, whatever
-- the clock does. Lives stored further ahead than their period, as only a save changed by hand holds them, are begun
-- anew by the start that finds them, and end a period later.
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
expectUnlimited(false, "the clock set back before their end")
ExpectEqual(Player().lives, 4, "the lives spent since")
restart()
expectUnlimited(false, "the same after a restart")
move(-kDay)
expectUnlimited(false, "the clock set back a day past their start")
move(kDay + 400)
expectUnlimited(false, "the clock put right")
restart()
expectUnlimited(false, "a start after their end")

-- Given for half an hour, then the clock set back an hour and left there: they run out after what they had left, in
-- real time, in play and across a restart.
Kill()
SetPlayer("infLives", SaveTime(600))
SetPlayer("infLivesPeriod", "1800")
LaunchIntoStudy()
expectUnlimited(true, "given again", 570, 600)
move(-3600)
expectUnlimited(true, "the clock set back an hour", 560, 600)
StayAway(300)
expectUnlimited(true, "five minutes on with the clock back", 260, 300)
restart()
expectUnlimited(true, "the same after a restart", 240, 300)
StayAway(300)
expectUnlimited(false, "their end by real time")
restart()
expectUnlimited(false, "a start after their end, the clock still back")
move(3600)

-- Stored a day further ahead than their period.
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
