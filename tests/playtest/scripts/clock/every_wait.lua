-- Every kind of stored wait, through each way in which the clock can leave its moment further off than its period: a
-- moment stored by a clock a day or a year fast that is then put right, the clock set back in play, and set back past
-- the wait's start and then on again, with a restart between the jumps. After each jump the wait is at most one period
-- from the present clock, a restart reads it as play did, and one period on by the present clock it is over, in play
-- and after a restart.
-- long
local kDay = 24 * 3600
local kLevel = "level 13\nmoves 1\ncolors 25 25 25 25 0 0\ncollect 900 Red Crystal\n" ..
    string.rep("\n. . . . . .", 6) .. "\n"

--- The seconds that a shown wait counts, from "05 m 00 s", "23 h 54 m", "3 min", "1 day" or "411 weeks".
local function seconds(text)
    if not text then return nil end
    local a, b = text:match("(%d+) h (%d+) m")
    if a then return a * 3600 + b * 60 end
    a, b = text:match("(%d+) m (%d+) s")
    if a then return a * 60 + b end
    for unit, length in pairs({h = 3600, min = 60, day = kDay, week = 7 * kDay}) do
        a = text:match("(%d+) " .. unit)
        if a then return a * length end
    end
    return nil
end

local function secondsOfDay()
    local h, m, s = SaveTime(0):match("(%d+):(%d+):(%d+)$")
    return tonumber(h) * 3600 + tonumber(m) * 60 + tonumber(s)
end

-- The windows that the last start offered.
local offered = {}

--- Starts the game into the study, taking what the story offers on the way but a riddle that may be shut, which is
--- left unanswered so that its wait stands as it was; the first riddle, which may not, is answered.
local function launch()
    offered = {}
    Start()
    WaitUntil(function()
        local window = State().window
        if window then offered[window] = true end
        if window == "EnigmaQuestion" and TryTap("EnigmaQuestionWindow/Close") then
            return false
        elseif State().idle and not window and FindTappable("LivesPanel/Counter/Area") then
            return true
        else
            TapThroughStory()
        end
    end, "the study", 180)
    for _ = 1, 20 do
        if Find("NewMissionHint") then return WaitUntilGone("NewMissionHint") end
        Wait(0.1)
    end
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
        return panel and seconds(panel.text)
    end
end

local function loseLevel()
    Expect(not PlayBoard(), "the moves to run out")
    Tap("AddMovesWindow/Close")
    WaitForWindow("StartLevel")
    Tap("StartLevelWindow/Close")
    WaitUntilGone("StartLevelWindow")
    FollowStoryUntilIdle()
end

--- The riddle's wait; 0 once it is offered. Its panel shows the hour that has begun, "24 h" from 23 to 24 hours, and
--- an hour more for a whole number of them: this is the least that it stands for.
local function riddleWait()
    local text = Find("EnigmaPanel").text
    if text == "" then return 0 end
    local hours = text:match("^(%d+) h$")
    return hours and (hours - 1) * 3600 or seconds(text)
end

--- The seconds left of the running task, as the casebook shows them; 0 once its timer is done.
local function taskLeft()
    Tap("NotebookButton")
    WaitForWindow("Notebook")
    Wait(0.5)
    local left
    for _, text in ipairs(Texts()) do
        if text == Localize("mission_action_complete_btn_name") then left = 0 end
        left = left or seconds(text:match("^%d%d m %d%d s$"))
    end
    Tap("NotebookWindow/Close")
    WaitUntil(function() return not State().window end, "the casebook to close")
    return left
end

--- The seconds of unlimited lives left in play, which the save must count the same; 0 once they are over.
local function unlimitedLeft()
    local player, saved = Player(), SavedPlayer()
    Expect(player.unlimitedLives == saved.unlimitedLives and math.abs(saved.unlimitedLeft - player.unlimitedLeft) <= 2,
        "the save's unlimited lives, " .. Show(saved.unlimitedLeft) .. " s, as in play, " .. player.unlimitedLeft .. " s")
    return player.unlimitedLives and player.unlimitedLeft or 0
end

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
        for each, left in pairs(ScheduledNotifications()) do
            each = tonumber(each)
            if each >= lo and each < hi then return left end
        end
        return nil
    end
end

--- Starts the casebook's timed task with the clock `fast` seconds ahead, and puts the clock right.
local function startTask(fast)
    MoveClock(fast)
    Tap("NotebookButton")
    Tap("NotebookWindow/ActionButton")
    WaitUntilGone("NotebookWindow")
    FollowStoryUntilIdle()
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
            Tap("PlayButton")
            WaitUntil(function()
                return TryTap("BoosterUnlockedWindow/Continue") or FindTappable("StartLevelWindow/Play")
            end, "the start window")
            Tap("StartLevelWindow/Play")
            WaitForBoard()
            MoveClock(-fast)
            -- A clock set back in play goes back while the level is played.
            local during = type(steps[1]) == "number" and steps[1] < 0
            if during then MoveClock(steps[1]) end
            loseLevel()
            ExpectEqual(Player().lives, 4, "the lives after the loss")
            return during and 1 or 0
        end},
    {name = "the riddle", period = kDay, slack = 3600, read = riddleWait, prepare = function(fast)
        return {isEnigmaActivated = true, enigmaCurrentId = "english_drink", enigmaCompleted = '{"data":["capital"]}',
            enigmaLastTry = SaveTime(fast - 60)}
    end},
    -- The bonus is weighed only at a start, which offers it or not.
    {name = "the daily bonus", period = kDay, atStart = true,
        read = function() return offered.DailyBonus and 0 or nil end,
        prepare = function(fast) return {dailyBonusReceived = SaveTime(fast - 60), dailyBonusReceivedDay = 1} end},
    {name = "the timed task", period = 600, read = taskLeft, prepare = function() return {} end, store = startTask},
    {name = "unlimited lives that the riddle gives", period = 1800, read = unlimitedLeft,
        prepare = function() return {lives = 5} end,
        store = function(fast)
            Kill()
            SetPlayer("isEnigmaActivated", "True")
            SetPlayer("enigmaCurrentId", "english_drink")
            SetPlayer("enigmaCompleted", '{"data":["capital"]}')
            SetPlayer("enigmaLastTry", SaveTime(fast - 25 * 3600))
            MoveClock(fast)
            Start()
            FollowStoryUntil(function() return State().window == "EnigmaQuestion" end, "the riddle at the start", 120)
            Tap("EnigmaQuestionWindow/=" .. Localize("enigma_english_drink_an_1"))
            WaitForWindow("EnigmaPrize")
            Tap("EnigmaPrizeWindow/Collect")
            WaitUntilGone("EnigmaPrizeWindow")
            FollowStoryUntil(function() return State().idle and FindTappable("LivesPanel/Counter/Area") end, "the study")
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
            Tap("LivesPanel/Counter/Area")
            WaitForWindow("Lives")
            Tap("LivesWindow/BuyUnlimited")
            WaitForWindow("PurchaseComplete")
            Tap("PurchaseCompleteWindow/Accept")
            WaitForWindow("Lives")
            Tap("LivesWindow/Close")
            WaitUntilGone("LivesWindow")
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
        read = notificationOf(20000, 30000, function() return taskLeft() == 0 end),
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
        MoveClock((12 * 3600 - secondsOfDay()) % kDay)
        local player = kind.prepare(way.fast)
        player.level, player.cash, player.stars = 12, 2000, 1
        player.dailyBonusReceived = player.dailyBonusReceived or SaveTime(0)
        player.dailyBonusReceivedDay = player.dailyBonusReceivedDay or 1
        SetLevel(13, kLevel)
        PrepareQuietStudy(player, 1, 600)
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
