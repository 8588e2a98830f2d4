-- The riddle comes once a play period: not before its day is over, whether the clock jumps while the game runs, while it
-- is closed or in the background, and at once when the period ends; and the game service takes every answer it offers.
local function saved(key) return Sql("SELECT value FROM player_param WHERE key = '" .. key .. "'") end

PreparePlayer {level = 12, isEnigmaActivated = true, enigmaCurrentId = "english_drink",
    enigmaCompleted = '{"data":["capital"]}', dailyBonusReceived = SaveTime(0), dailyBonusReceivedDay = 1}
SetPlayer("enigmaLastTry", SaveTime(-23 * 3600))
SetInvestigation("chapter", 2)
SetInvestigation("currentState", "InProgress")
SetInvestigation("completedMissions", "1,2,3,4")

--- Starts the game, and tells whether it offered the riddle before the location was left to the player.
local function launch()
    Start()
    local offered = false
    FollowStoryUntil(function()
        offered = offered or State().window == "EnigmaQuestion"
        return State().application == "Working" and State().idle and not State().window and FindTappable("PlayButton")
    end, "the location", 120)
    return offered
end

local function answer(riddle, timeout)
    WaitForWindow("EnigmaQuestion", timeout)
    Tap("EnigmaQuestionWindow/=" .. Localize("enigma_" .. riddle .. "_an_1"))
    WaitForWindow("EnigmaPrize")
    Tap("EnigmaPrizeWindow/Collect")
    WaitUntilGone("EnigmaPrizeWindow")
    ExpectEqual(saved("enigmaCurrentId") ~= riddle, true, "the riddle " .. riddle .. " to be answered")
end

-- An hour before the end of the period: no riddle, neither at the start nor half an hour later after a restart.
Expect(not launch(), "no riddle an hour before its time")
Expect(Find("EnigmaPanel/Wait"), "the panel to count down")
Kill()
MoveClock(1800)
Expect(not launch(), "no riddle half an hour before its time")
Tap("EnigmaPanel/Area")
WaitForWindow("EnigmaUnavailable")
Tap("EnigmaUnavailableWindow/Close")
WaitUntilGone("EnigmaUnavailableWindow")

-- The game is closed over the end of the period, and offers the riddle as it starts again.
Kill()
MoveClock(1800)
Start()
FollowStoryUntil(function() return State().window == "EnigmaQuestion" end, "the riddle at the start", 120)
answer("english_drink")
FollowStoryUntil(function() return State().idle and not State().window and FindTappable("PlayButton") end, "the location")

-- Answered, it waits a whole period again, through a restart and a day in the background less a few seconds.
Kill()
MoveClock(60)
Expect(not launch(), "no second riddle on the same day")
StayAway(24 * 3600 - 120)
Wait(2)
Expect(Find("EnigmaPanel/Wait") and not State().window, "the panel to count down the last minute")
Tap("EnigmaPanel/Area")
WaitForWindow("EnigmaUnavailable")
-- The window gives way to the riddle as the period ends, and the service takes the answer.
answer("road_snack", 120)
ExpectEqual(saved("enigmaCompleted"), '{"data":["capital","english_drink","road_snack"]}', "the riddles answered")
Expect(Find("EnigmaPanel/Wait"), "the panel to count down the next period")

-- The clock set back after the period was over leaves the riddle offered: the game's clock never runs back, so the
-- panel and the window offer it alike, and the service takes the answer, set back again while its question is open.
MoveClock(24 * 3600 + 600)
WaitUntilGone("EnigmaPanel/Wait", 5)
MoveClock(-3600)
Wait(1)
Expect(not Find("EnigmaPanel/Wait"), "the riddle still offered with the clock set back")
Tap("EnigmaPanel/Area")
WaitForWindow("EnigmaQuestion")
MoveClock(-3600)
answer("home_address")

-- Answered, the next waits a period of real time: the clock put on within what it was set back moves nothing, and the
-- rest goes by in the background.
Expect(Find("EnigmaPanel/Wait") and not State().window, "the panel to count down the next period")
MoveClock(2 * 3600)
Wait(2)
Expect(Find("EnigmaPanel/Wait"), "the panel to count down with the clock put right")
StayAway(24 * 3600 - 60)
Wait(2)
Expect(Find("EnigmaPanel/Wait") and not State().window, "the panel to count down the last minute")
StayAway(61)
WaitUntilGone("EnigmaPanel/Wait", 5)
