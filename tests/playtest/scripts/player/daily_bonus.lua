-- The daily bonus comes once a calendar day in UTC of the game's clock, at the first start of the day, moves along its
-- series with each day in a row, and starts it again after a missed day or its last prize. The game's clock never runs
-- back, so a clock set back, in play or while the game is closed, and put right gives no other bonus that day. What it
-- grants stays granted across restarts.
local function saved(key) return Sql("SELECT value FROM player_param WHERE key = '" .. key .. "'") end
local function savedDay() return tonumber(saved("dailyBonusReceivedDay")) end
local function secondsToMidnight()
    local h, m, s = SaveTime(0):match("(%d+):(%d+):(%d+)$")
    return 86400 - (tonumber(h) * 3600 + tonumber(m) * 60 + tonumber(s))
end
local started = false
--- Starts the game that much later and follows it into the study; tells whether the daily bonus was shown.
local function launch(secondsAway)
    if started then Kill() end
    started = true
    MoveClock(secondsAway or 0)
    Start()
    local shown = false
    FollowStoryUntil(function()
        shown = shown or State().window == "DailyBonus"
        return State().idle and FindTappable("LivesPanel/Counter/Area")
    end, "the study")
    return shown
end

PrepareQuietStudy {level = 5, dailyBonusReceivedDay = 3, dailyBonusReceived = SaveTime(-86400)}
Expect(launch(), "the fourth day's bonus")
ExpectEqual({savedDay(), Player().unlimitedLives}, {4, true}, "the day and its unlimited lives")
ExpectSaveAgrees("the fourth day")
local taken = saved("dailyBonusReceived")

Expect(not launch(-6 * 3600), "no bonus with the clock six hours back")
ExpectEqual({savedDay(), saved("dailyBonusReceived"), Player().unlimitedLives}, {4, taken, true},
    "the day, the time it was taken and the unlimited lives")
-- Put right: the game's clock went on from where it was, so the phone's clock takes it back over.
Expect(not launch(6 * 3600), "no bonus with the clock put right")
Expect(not launch(secondsToMidnight() - 30), "no bonus until midnight")
Expect(not Player().unlimitedLives, "unlimited lives run out by the evening")

local explosives = Player().boosters.Explosive
Expect(launch(60), "the fifth day's bonus just after midnight")
ExpectEqual({savedDay(), Player().boosters.Explosive}, {5, explosives + 1}, "the day and its booster")
Expect(not launch(12 * 3600), "no second bonus on the same day")

local coins = Player().coins
Expect(launch(secondsToMidnight() + 3600), "the bonus of the next day")
ExpectEqual({savedDay(), Player().coins}, {1, coins + 500}, "the series again from its first day")
Expect(launch(86400), "the bonus of the day after")
ExpectEqual(savedDay(), 2, "the second day")
Expect(launch(2 * 86400), "the bonus after a missed day")
ExpectEqual(savedDay(), 1, "the series again after a missed day")
ExpectSaveAgrees("the last bonus")

-- The bonus is in the save before its window opens, so a kill there neither loses it nor gives it twice.
Kill()
MoveClock(86400)
Start()
WaitUntil(function() return State().window == "DailyBonus" or (TryTap("MainLaunchScreen/Play") and false) end,
    "the daily bonus", 120)
local savedCoins = SavedPlayer().coins
ExpectEqual({savedDay(), savedCoins}, {2, Player().coins + 2000}, "the day and the coins in the save")
Expect(not launch(60), "no second bonus after a kill")
ExpectEqual(Player().coins, savedCoins, "the coins after the kill")

-- Three days back, a start finds the game's clock where it was: no bonus, and none with the clock put right on the day
-- of the last bonus; the next comes the next day.
Expect(not launch(-3 * 86400), "no bonus with the clock three days back")
Expect(not launch(3 * 86400), "no second bonus with the clock put right on the same day")
ExpectEqual(savedDay(), 2, "the day of the last bonus")

-- In play the clock goes back into yesterday for a second and is put right, again and again, as a player might try: no
-- start on that day offers another bonus, and the coins stay as they were.
launch(secondsToMidnight() + 11 * 3600)
ExpectEqual(savedDay(), 3, "the bonus of the next day, at eleven")
coins = Player().coins
for _, back in ipairs {12 * 3600 + 60, 2 * 86400, 365 * 86400} do
    MoveClock(-back)
    Wait(1)
    MoveClock(back)
    Wait(1)
    Expect(not launch(), "no other bonus on that day after the clock went back " .. back .. " s and was put right")
end
ExpectEqual({savedDay(), Player().coins}, {3, coins}, "the day and the coins after the clock went back and forth")
Expect(launch(secondsToMidnight() + 60), "the bonus of the day after")
ExpectEqual(savedDay(), 4, "the series one step on")
