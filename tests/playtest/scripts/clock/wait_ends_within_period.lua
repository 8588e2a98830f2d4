-- Every kind of stored wait, its moment stored by a clock a day or a year fast that is then put right: the game's clock
-- never runs back, so the wait ends a period of real time after it began, not a day or a year later, whether the game
-- runs on or starts again in between, and a start after the end finds it over too.
-- long
local kDay = 24 * 3600

--- A start into the study, with the riddle's question, which a start asks once it is due, put by.
local function relaunch()
    Kill()
    LaunchPastRiddle()
end

local function prepare(player)
    PrepareWaitingStudy(player)
    LaunchIntoStudy()
end

-- Each kind stores its wait with the clock `fast` seconds ahead, and tells whether it is over.
local kinds = {
    {name = "the next life", period = 300,
        store = function() prepare {lives = 3, livesRestore = SaveTime(290)} end,
        over = function() return Player().lives == 4 end},
    {name = "the life that a level lost with the clock fast takes", period = 300,
        store = function()
            prepare {lives = 5}
            StartLevelFromStudy()
            LoseLevel()
            ExpectEqual(Player().lives, 4, "the lives after the loss")
        end,
        over = function() return Player().lives == 5 end},
    {name = "the riddle", period = kDay, slack = 1800,
        store = function()
            prepare(RiddlePlayer(SaveTime(-60)))
        end,
        over = function() return RiddleWait() == 0 end},
    {name = "the timed task", period = 600,
        store = function()
            prepare {}
            StartTimedTask()
        end,
        -- Over once the casebook counts no time left.
        over = function() return (TaskLeft() or 0) == 0 end},
    {name = "unlimited lives that the riddle gives", period = 1800,
        store = function(fast)
            MoveClock(-fast)
            local player = RiddlePlayer(SaveTime(fast - 25 * 3600))
            player.lives = 5
            prepare(player)
            Kill()
            MoveClock(fast)
            WinRiddleAtStart()
            Expect(Player().unlimitedLives, "unlimited lives from the riddle")
        end,
        over = function() return not Player().unlimitedLives and not SavedPlayer().unlimitedLives end},
    {name = "unlimited lives bought", period = kDay, slack = 120,
        store = function()
            prepare {lives = 5}
            BuyUnlimitedLives()
            Expect(Player().unlimitedLives, "unlimited lives bought")
        end,
        over = function() return not Player().unlimitedLives and not SavedPlayer().unlimitedLives end},
    -- The reminder follows the lives' timer: it is due as the lives come full, at most the two lives' periods after the
    -- clock was put right, never a life later.
    {name = "the reminder that the lives are full", period = 600,
        store = function() prepare {lives = 3, livesRestore = SaveTime(290), notifyEnabled = true} end,
        before = function(what, period)
            local left = NotificationIn(1, 2)
            Expect(left and left <= period + 5, what .. ": the reminder due with the lives full, not in " ..
                Show(left) .. " s")
        end,
        over = function() return Player().lives == 5 end},
}

local ways = {
    {name = "a clock a day fast, put right in play", fast = kDay},
    {name = "a clock a year fast, put right in play", fast = 366 * kDay},
    {name = "a clock a day fast, put right, then a restart", fast = kDay, restart = true},
    {name = "a clock a year fast, put right, then a restart", fast = 366 * kDay, restart = true},
}

for _, kind in ipairs(kinds) do
    for _, way in ipairs(ways) do
        local what = kind.name .. " with " .. way.name
        local slack = kind.slack or 30
        -- Each from noon, whatever the ones before did with the clock.
        MoveClockToNoon()
        MoveClock(way.fast)
        kind.store(way.fast)
        Expect(not kind.over(), what .. ": over as soon as it was stored")
        MoveClock(-way.fast)
        Wait(1)
        if way.restart then relaunch() end
        -- It has what it had left when the clock was put right, which the stored moment leaves, at most its period.
        Expect(not kind.over(), what .. ": over as the clock was put right")
        if kind.before then kind.before(what, kind.period) end
        StayAway(kind.period + slack)
        Wait(1)
        Expect(kind.over(), what .. ": not over a period and " .. slack .. " s after the clock was put right")
        relaunch()
        Expect(kind.over(), what .. ": not over after a restart at its end")
        Kill()
        RemoveData("")
    end
end

-- The daily bonus shows no wait: one taken with the clock fast comes at the first start on the next day of the game's
-- clock, which went on from where it was as the phone's was put right: after half a day of real time, not a day and a
-- half, in play or after a restart.
for _, way in ipairs(ways) do
    local what = "the daily bonus with " .. way.name
    MoveClockToNoon()
    MoveClock(way.fast)
    prepare {dailyBonusReceived = SaveTime(-60), dailyBonusReceivedDay = 1}
    MoveClock(-way.fast)
    Wait(1)
    if way.restart then relaunch() end
    Kill()
    local untilMidnight = kDay - SecondsOfDay()
    Expect(untilMidnight <= kDay / 2, what .. ": the game's day goes on from the clock that was fast")
    PassTime(untilMidnight - 60)
    local offered = {}
    LaunchPastRiddle(offered)
    Expect(not offered.DailyBonus, what .. ": no bonus before the game's next day")
    Kill()
    PassTime(120)
    offered = {}
    LaunchPastRiddle(offered)
    Expect(offered.DailyBonus, what .. ": the bonus on the next day")
    Kill()
    RemoveData("")
end
