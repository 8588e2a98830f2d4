-- Every wait that the game keeps, through every way in which the phone's clock can move, with real time passing in
-- between by Wait and StayAway. The game's clock never runs back: a clock set back leaves each wait counting down in
-- real time, one put forward takes the wait on with it, one that ran fast when the wait began and is put right leaves
-- the wait where it was, and a wait that is over stays over. After each step play shows what the model of the row
-- expects, the save agrees with play, and a restart shows the same. Then the daily bonus and the riddle are farmed by
-- setting the clock back and forth: they come once a calendar day and once a period of real time.
-- long
local kDay = 24 * 3600
local kYear = 366 * kDay

-- The windows that the last start offered.
local offered = {}

local function launch()
    offered = {}
    LaunchPastRiddle(offered)
end

--- The wait for the life after `lives`, as the lives panel shows it: 0 once it has come.
local function lifeAfter(lives)
    return function()
        if Player().lives > lives then return 0 end
        local panel = Find("LivesPanel")
        return panel and ShownSeconds(panel.text)
    end
end

local function unlimitedLeft() return UnlimitedLeft() end

--- Seconds to the phone's notification with an id from `lo` to below `hi`; 0 once `over()`.
local function notificationOf(lo, hi, over)
    return function()
        if over() then return 0 end
        return NotificationIn(lo, hi)
    end
end

-- Each kind begins its wait in the study, by the save that the start reads or in play, and reads what is left of it;
-- `tolerance` is how coarse its reading is.
local kinds = {
    {name = "the next life", read = lifeAfter(3), prepare = function() return {lives = 3, livesRestore = SaveTime(290)} end},
    {name = "the life that a level begun before the jump takes", read = lifeAfter(4),
        prepare = function() return {lives = 5} end,
        store = function() StartLevelFromStudy() end,
        -- The level is lost after the row's first step, which it was begun before; one left by a kill is lost too.
        afterFirst = function()
            if Board() then LoseLevel() end
            ExpectEqual(Player().lives, 4, "the lives after the loss")
        end},
    {name = "the riddle", read = RiddleWait, tolerance = 3600,
        prepare = function() return RiddlePlayer(SaveTime(-60)) end},
    {name = "the timed task", read = TaskLeft, prepare = function() return {} end, store = StartTimedTask},
    {name = "unlimited lives bought", read = unlimitedLeft, prepare = function() return {lives = 5} end,
        store = BuyUnlimitedLives},
    {name = "unlimited lives that the riddle gives", read = unlimitedLeft,
        prepare = function()
            local player = RiddlePlayer(SaveTime(-25 * 3600))
            player.lives = 5
            return player
        end,
        launch = WinRiddleAtStart},
    {name = "unlimited lives that the fourth daily bonus gives", read = unlimitedLeft,
        prepare = function() return {lives = 5, dailyBonusReceived = SaveTime(-kDay), dailyBonusReceivedDay = 3} end,
        launch = function()
            launch()
            Expect(offered.DailyBonus and Player().unlimitedLives, "the fourth bonus, unlimited lives")
        end},
    -- The phone shows its notifications by its own clock, so the game gives them again whenever that clock moves.
    {name = "the reminder that the lives are full", tolerance = 5,
        read = notificationOf(1, 2, function() return Player().lives >= 5 end),
        prepare = function() return {lives = 3, livesRestore = SaveTime(290), notifyEnabled = true} end},
}

-- Each row: the clock `fast` seconds ahead as the wait begins, then its steps: `back` and `on` move the phone's clock,
-- `pass` lets real time pass in play, `closed` kills the game and starts it again after the steps that it holds, and
-- `restart` is a kill and a start at once.
local rows = {
    {name = "set back ten minutes in play and left there", steps = {{back = 600}, {pass = 60}, "restart", {pass = 30}}},
    {name = "set back a day in play and left there", steps = {{back = kDay}, {pass = 60}, "restart"}},
    {name = "set back a year in play and left there", steps = {{back = kYear}, "restart", {pass = 60}}},
    {name = "set back ten minutes and put right 3 s later in play", steps = {{back = 600}, {pass = 3}, {on = 600}}},
    {name = "set back a day and put right 3 s later while the game is closed",
        steps = {{closed = {{back = kDay}, {pass = 3}, {on = kDay}}}}},
    {name = "set back in play and put right while the game is closed",
        steps = {{back = 3600}, {pass = 20}, {closed = {{pass = 3}, {on = 3600}}}}},
    {name = "put forward two minutes in play", steps = {{on = 120}, "restart"}},
    {name = "put forward two minutes while the game is closed", steps = {{closed = {{on = 120}}}}},
    {name = "a day fast when the wait began, put right in play", fast = kDay, steps = {{back = kDay}, "restart"}},
    {name = "a day fast when the wait began, put right while the game is closed", fast = kDay,
        steps = {{closed = {{back = kDay}}}}},
    {name = "a year fast when the wait began, put right in play", fast = kYear, steps = {{back = kYear}}},
}

-- The model of the row: the seconds left by real time, from `since`, and how far the game's clock is ahead of the
-- phone's; nil until the wait has begun.
local model
local ahead = 0

local function moveClock(step)
    if step.back then
        MoveClock(-step.back)
        ahead = ahead + step.back
    elseif step.on then
        MoveClock(step.on)
        -- Only what takes the phone's clock past the game's moves the game's on.
        if model then model.left = model.left - math.max(0, step.on - ahead) end
        ahead = math.max(0, ahead - step.on)
    elseif step.pass then
        PassTime(step.pass)
    end
end

--- What is left by the model, counting the real time since the wait was read.
local function expected() return math.max(0, model.left - (RealTime() - model.since)) end

local function expectLeft(kind, what)
    local left, wanted = kind.read(), expected()
    local tolerance = (kind.tolerance or 0) + 3
    Expect(left and (left == 0 and wanted <= tolerance or left > 0 and wanted > 0 and math.abs(left - wanted) <= tolerance),
        what .. ": " .. Show(left) .. " s left, not " .. wanted .. " s")
    ExpectSaveAgrees(what)
    return left
end

local function step(kind, s, what)
    if s == "restart" then
        Kill()
        launch()
    elseif s.closed then
        Kill()
        for _, inner in ipairs(s.closed) do moveClock(inner) end
        launch()
    elseif s.pass then
        StayAway(s.pass)
    else
        moveClock(s)
        Wait(1)
    end
    if model then expectLeft(kind, what) end
end

for _, kind in ipairs(kinds) do
    for _, row in ipairs(rows) do
        local what = kind.name .. ", " .. row.name
        -- Each from noon, whatever the ones before did with the clock.
        MoveClockToNoon()
        MoveClock(row.fast or 0)
        PrepareWaitingStudy(kind.prepare())
        ;(kind.launch or launch)()
        if kind.store then kind.store() end
        Wait(1)
        model, ahead = nil, 0
        local function begin()
            local left = kind.read()
            Expect(left and left > 0, what .. ": a wait, not " .. Show(left))
            model = {left = left, since = RealTime()}
        end
        if not kind.afterFirst then begin() end
        for i, s in ipairs(row.steps) do
            step(kind, s, what .. ", step " .. i)
            if i == 1 and kind.afterFirst then
                kind.afterFirst()
                begin()
            end
        end
        -- It ends when the model says, not before and not later.
        local rest = expected()
        if rest > 10 then
            StayAway(math.floor(rest) - 10)
            Expect(kind.read() > 0, what .. ": not over 10 s before its end")
        end
        -- A coarse reading shows the least that it stands for.
        StayAway(15 + (kind.tolerance or 0))
        Expect(kind.read() == 0, what .. ": over at its end, not " .. Show(kind.read()) .. " s left")
        ExpectSaveAgrees(what .. ", at its end")
        -- Over, it stays over whatever the clock does, in play and after a restart, and what it gave stays given once.
        local lives = Player().lives
        MoveClock(-kDay)
        Wait(1)
        Expect(kind.read() == 0, what .. ": over with the clock set back a day after its end")
        Kill()
        launch()
        Expect(kind.read() == 0, what .. ": over after a restart with the clock set back")
        Expect(Player().lives >= lives, what .. ": the lives that it gave kept")
        ExpectSaveAgrees(what .. ", set back after its end")
        Kill()
        RemoveData("")
    end
end

-- The daily bonus, taken at eleven: the clock set back into yesterday for a second and put right, again and again, with
-- a start after each, gives no other bonus that calendar day; the next day gives the next, one step on the series.
local function bonusCount(back, at)
    MoveClockToNoon()
    MoveClock(at - 12 * 3600)
    PrepareWaitingStudy {dailyBonusReceived = SaveTime(-kDay), dailyBonusReceivedDay = 1}
    launch()
    Expect(offered.DailyBonus, "the bonus of the day")
    local coins, bonuses = Player().coins, 0
    for _ = 1, 6 do
        MoveClock(-back)
        Wait(1)
        MoveClock(back)
        Wait(1)
        Kill()
        launch()
        if offered.DailyBonus then bonuses = bonuses + 1 end
    end
    ExpectEqual({bonuses, Player().coins}, {0, coins}, "bonuses and coins after setting back " .. back .. " s")
    ExpectEqual(tonumber(Sql("SELECT value FROM player_param WHERE key = 'dailyBonusReceivedDay'")), 2, "the day")
    Kill()
    PassTime(kDay - SecondsOfDay() + 60)
    launch()
    Expect(offered.DailyBonus, "the bonus of the next day")
    ExpectEqual(tonumber(Sql("SELECT value FROM player_param WHERE key = 'dailyBonusReceivedDay'")), 3, "the next day")
    Kill()
    RemoveData("")
end
bonusCount(12 * 3600 + 60, 11 * 3600)
bonusCount(2 * kDay, 11 * 3600)
bonusCount(1800, 20 * 60)
bonusCount(kYear, 11 * 3600)

-- The riddle, answered at the start: set back 25 hours or two days and put right, over and over, the panel counts the
-- rest of the period and the window refuses alike, and it comes again a period of real time after the answer.
for _, back in ipairs {25 * 3600, 2 * kDay} do
    MoveClockToNoon()
    local player = RiddlePlayer(SaveTime(-25 * 3600))
    PrepareWaitingStudy(player)
    WinRiddleAtStart()
    local answered = RealTime()
    for _ = 1, 5 do
        MoveClock(-back)
        Wait(1)
        MoveClock(back)
        Wait(1)
        Kill()
        launch()
        Expect(not offered.EnigmaQuestion, "no riddle again after setting back " .. back .. " s")
        local wait = RiddleWait()
        Expect(wait > 20 * 3600, "the riddle's panel counts the period, not " .. wait .. " s")
        Tap("EnigmaPanel/Area")
        WaitForWindow("EnigmaUnavailable")
        Tap("EnigmaUnavailableWindow/Close")
        WaitUntilGone("EnigmaUnavailableWindow")
    end
    StayAway(math.floor(24 * 3600 - (RealTime() - answered)) + 60)
    Wait(1)
    ExpectEqual(RiddleWait(), 0, "the riddle a period of real time after its answer")
    Kill()
    RemoveData("")
end
