-- Every kind of stored wait, through each way in which the clock can leave its moment further off than its period: a
-- moment stored by a clock a day or a year fast that is then put right, the clock set back in play, and set back past
-- the wait's start and then on again, with a restart between the jumps. After each jump the wait is at most one period
-- from the present clock, a restart reads it as play did, and one period on by the present clock it is over, in play
-- and after a restart.
-- long
local kDay = 24 * 3600

-- The windows that the last start offered.
local offered = {}

local function launch()
    offered = {}
    LaunchPastRiddle(offered)
end

local function restart()
    Kill()
    launch()
end

--- Moves the clock in play, after which no start has offered anything yet.
local function move(seconds)
    MoveClock(seconds)
    Wait(1)
    offered = {}
end

--- The wait for the life after `lives`: 0 once it has come. The save, which a restart reads, holds it as near.
local function lifeAfter(lives)
    return function()
        if Player().lives > lives then return 0 end
        local stored = Sql("SELECT value FROM player_param WHERE key = 'livesRestore'")
        Expect(stored <= SaveTime(302), "the next life in the save at most a period away, not at " .. stored)
        local panel = Find("LivesPanel")
        return panel and ShownSeconds(panel.text)
    end
end

--- The seconds of unlimited lives left, which the save must count the same; 0 once they are over.
local function unlimitedLeft() return UnlimitedLeft() end

--- Seconds to the first returning reminder that the phone holds, of the first run or the common ones; 0 once the one
--- that came first when the clock went on has been shown. Its period is its hours on the schedule and the nine at
--- most that the shift into the daytime adds.
local function reminderWait(row)
    if row.fired then
        for _, record in ipairs(Events("notifications", "shown")) do
            if record.id == row.fired then return 0 end
        end
    end
    local first, id
    for each, left in pairs(ScheduledNotifications()) do
        each = tonumber(each)
        if each >= 30000 and each < 50000 and (not first or left < first) then first, id = left, each end
    end
    if first then
        local most = ((id < 40000 and 2 or 12) + 9) * 3600
        Expect(first <= most, "the first reminder at most " .. most .. " s away, not " .. first)
    end
    row.first = id
    return first
end

--- Seconds to the phone's notification with an id from `lo` to below `hi`; 0 once `over()`.
local function notificationOf(lo, hi, over)
    return function()
        if over() then return 0 end
        return NotificationIn(lo, hi)
    end
end

--- Starts the casebook's timed task with the clock `fast` seconds ahead, and puts the clock right.
local function startTask(fast)
    MoveClock(fast)
    StartTimedTask()
    MoveClock(-fast)
end

-- Each kind stores its wait with the clock `fast` seconds ahead, through the save or in play, and puts the clock
-- right; one that plays may take the first of the way's jumps in the middle, and says how many it took.
local kinds = {
    {name = "the next life", period = 300, read = lifeAfter(3), prepare = function(fast)
        return {lives = 3, livesRestore = SaveTime(fast + 290)}
    end},
    {name = "the life that a level begun before the clock went back takes", period = 300, read = lifeAfter(4),
        prepare = function() return {lives = 5} end,
        store = function(fast, steps)
            MoveClock(fast)
            StartLevelFromStudy()
            MoveClock(-fast)
            -- A clock set back in play goes back while the level is played.
            local during = type(steps[1]) == "number" and steps[1] < 0
            if during then MoveClock(steps[1]) end
            LoseLevel()
            ExpectEqual(Player().lives, 4, "the lives after the loss")
            return during and 1 or 0
        end},
    {name = "the riddle", period = kDay, slack = 3600, read = RiddleWait,
        prepare = function(fast) return RiddlePlayer(SaveTime(fast - 60)) end},
    -- The bonus is weighed only at a start, which offers it or not.
    {name = "the daily bonus", period = kDay, atStart = true,
        read = function() return offered.DailyBonus and 0 or nil end,
        prepare = function(fast) return {dailyBonusReceived = SaveTime(fast - 60), dailyBonusReceivedDay = 1} end},
    {name = "the timed task", period = 600, read = TaskLeft, prepare = function() return {} end, store = startTask},
    {name = "unlimited lives that the riddle gives", period = 1800, read = unlimitedLeft,
        prepare = function() return {lives = 5} end,
        store = function(fast)
            Kill()
            for key, value in pairs(RiddlePlayer(SaveTime(fast - 25 * 3600))) do SetPlayer(key, value) end
            MoveClock(fast)
            WinRiddleAtStart()
            MoveClock(-fast)
        end},
    {name = "unlimited lives that the fourth daily bonus gives", period = 3600, read = unlimitedLeft,
        prepare = function() return {lives = 5} end,
        store = function(fast)
            Kill()
            SetPlayer("dailyBonusReceived", SaveTime(fast - kDay))
            SetPlayer("dailyBonusReceivedDay", 3)
            MoveClock(fast)
            launch()
            Expect(offered.DailyBonus and Player().unlimitedLives, "the fourth bonus, unlimited lives")
            MoveClock(-fast)
        end},
    {name = "unlimited lives bought", period = kDay, read = unlimitedLeft,
        prepare = function() return {lives = 5} end,
        store = function(fast)
            MoveClock(fast)
            BuyUnlimitedLives()
            MoveClock(-fast)
        end},
    -- Reminders are set again from the present clock at every start and after the clock goes back, and fire while the
    -- game is away.
    {name = "the returning reminder", period = 21 * 3600, slack = 60, away = true, read = reminderWait,
        prepare = function() return {notifyEnabled = true} end,
        store = function(fast)
            Kill()
            MoveClock(fast)
            launch()
            MoveClock(-fast)
        end},
    -- The first run counts its reminders from the moment that the profile was made; a restart ends the first run, and
    -- the common reminders take their place, so play and the restart are not the same reminder.
    {name = "the first run's reminder", period = 21 * 3600, away = true, firstRun = true, read = reminderWait,
        prepare = function() return {} end,
        store = function(fast)
            Kill()
            Sql("DELETE FROM player_param")
            MoveClock(fast)
            launch()
            ExpectEqual(State().runType, "First", "the run")
            MoveClock(-fast)
        end},
    -- The reminders that the lives are full and that the task's timer is done follow their timers.
    {name = "the reminder that the lives are full", period = 600,
        read = notificationOf(1, 2, function() return Player().lives >= 5 end),
        prepare = function(fast) return {lives = 3, livesRestore = SaveTime(fast + 290), notifyEnabled = true} end},
    {name = "the reminder of the timed task", period = 600,
        read = notificationOf(20000, 30000, function() return TaskLeft() == 0 end),
        prepare = function() return {notifyEnabled = true} end, store = startTask},
}

local ways = {
    {name = "a clock a day fast, put right, then a restart", fast = kDay, steps = {"restart"}},
    {name = "a clock a year fast, put right, a restart, then set back a day", fast = 366 * kDay,
        steps = {"restart", -kDay}},
    {name = "the clock set back a day in play, then a restart", fast = 0, steps = {-kDay, "restart"}},
    {name = "the clock set back past the start, a restart, then on", fast = 0, steps = {-300, "restart", 360}},
    -- The returning reminders are set anew from the clock at a start, so a restart at another clock moves them.
    {name = "the clock set back past the start, then on, then a restart", fast = 0, steps = {-300, 360, "restart"},
        storedOnly = true},
}

local function expectWithin(kind, left, what)
    Expect(left == nil and kind.atStart or left and left >= 0 and left <= kind.period,
        what .. ": at most " .. kind.period .. " s, not " .. Show(left))
end

--- A restart reads the wait as play did: over only if it was, and otherwise as far off, and at most a period.
local function expectRestartAgrees(kind, row, what)
    local inPlay = kind.read(row)
    restart()
    local restarted = kind.read(row)
    what = what .. ", a restart: " .. Show(inPlay) .. " s in play, " .. Show(restarted) .. " s after it"
    expectWithin(kind, restarted, what)
    if kind.firstRun then return end
    Expect(restarted == inPlay or inPlay and restarted and inPlay > 0 and restarted > 0 and
        math.abs(restarted - inPlay) <= (kind.slack or 30), what)
end

for _, kind in ipairs(kinds) do
    for _, way in ipairs(ways) do
        if way.storedOnly and kind.away then goto next end
        local what = kind.name .. " with " .. way.name
        -- Each from noon, whatever the ones before did with the clock.
        MoveClockToNoon()
        PrepareWaitingStudy(kind.prepare(way.fast))
        launch()
        local row = {}
        local taken = kind.store and kind.store(way.fast, way.steps) or 0
        move(0)
        for i = taken + 1, #way.steps do
            local step = way.steps[i]
            if step == "restart" then
                expectRestartAgrees(kind, row, what)
            else
                move(step)
                expectWithin(kind, kind.read(row), what .. ", the clock moved by " .. step .. " s")
            end
        end
        -- One period on by the present clock, the wait is over.
        local left = kind.read(row)
        expectWithin(kind, left, what .. ", at the end")
        if kind.away then
            row.fired = row.first
            StayAway(left + 60)
            offered = {}
        else
            move(kind.period + 10)
        end
        local over = kind.read(row)
        Expect(over == 0 or over == nil and kind.atStart,
            what .. ": over a period on, in play, not " .. Show(over) .. " s left of " .. Show(left))
        restart()
        over = kind.read(row)
        Expect(over == 0, what .. ": over a period on, after a restart, not " .. Show(over) .. " s left")
        Kill()
        RemoveData("")
        ::next::
    end
end
