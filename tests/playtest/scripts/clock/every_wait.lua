-- Every wait that the game keeps, with the price of hurrying a timed task and the reminders that the phone holds for
-- them, through every way in which the phone's clock can move, with real time passing in between by Wait and StayAway.
-- The game's clock never runs back: a clock set back leaves each wait counting down in real time, one put forward takes
-- the wait on with it, one that ran fast when the wait began and is put right leaves the wait where it was, and a wait
-- that is over stays over. The phone shows its reminders by its own clock, so the game gives them again whenever that
-- clock moves, for the same moment of real time. After each step play shows what the model of the row expects, the
-- save agrees with play, in what it counts and in the moment that it keeps for the wait, and a restart shows what play
-- showed before it, less the time since. What an end gives is given once: the lives, and the reminder's showing; the
-- riddle's panel and its window agree on whether it is offered. Then the daily bonus and the riddle are farmed by
-- setting the clock back and forth: they come once a calendar day and once a period of real time, and a bonus taken
-- with the clock a day fast is followed by the next as the game's day ends.
-- long
local kDay = 24 * 3600
local kYear = 366 * kDay

-- The riddle's period, as the options give it.
local kRiddlePeriod = 24 * 3600

--- The seconds since 1970 of a moment as the save holds it: ticks of a ten-millionth of a second since the year 1, or a
--- text such as "2024-03-04 12:00:03", as `SaveTime` gives it; nil for anything else.
local function unixSeconds(moment)
    if not moment then return nil end
    if moment:match("^%d+$") then return (tonumber(moment) - 621355968000000000) / 1e7 end
    local y, m, d, hour, minute, second = moment:match("^(%d+)-(%d+)-(%d+) (%d+):(%d+):(%d+)")
    if not y then return nil end
    -- The days since 1970 of that day of the civil calendar.
    y, m = tonumber(y) - (tonumber(m) <= 2 and 1 or 0), tonumber(m)
    local era = math.floor(y / 400)
    local yearOfEra = y - era * 400
    local dayOfYear = math.floor((153 * ((m + 9) % 12) + 2) / 5) + tonumber(d) - 1
    local dayOfEra = yearOfEra * 365 + math.floor(yearOfEra / 4) - math.floor(yearOfEra / 100) + dayOfYear
    local days = era * 146097 + dayOfEra - 719468
    return days * 86400 + hour * 3600 + minute * 60 + second
end

--- The seconds from the game's clock to `period` seconds after `moment`, a moment as the save holds it; 0 once it is
--- past, nil where the save holds no moment.
local function untilSavedMoment(moment, period)
    local at = unixSeconds(moment)
    return at and math.max(0, at + period - unixSeconds(SaveTime(0)))
end

--- What the save leaves of the wait for the life after `lives`: 0 once it counts more, or once its moment is past.
local function savedLifeAfter(lives)
    return function()
        if SavedPlayer().lives > lives then return 0 end
        return untilSavedMoment(SavedParam("livesRestore"), 0)
    end
end

--- What the save leaves of the timed task: its start, which the casebook's missions keep, and the task's ten minutes.
local function savedTaskLeft()
    for start in tostring(Sql("SELECT timerStarted FROM investigation_active_missions")):gmatch("[^\n|]+") do
        local left = untilSavedMoment(start, 600)
        if left then return left end
    end
    return nil
end

--- What the save leaves of the riddle's wait: a period from its last try.
local function savedRiddleLeft() return untilSavedMoment(SavedParam("enigmaLastTry"), kRiddlePeriod) end

local function savedUnlimitedLeft() return SavedPlayer().unlimitedLeft end

-- The windows that the last start offered.
local offered = {}

local function launch()
    offered = {}
    LaunchPastRiddle(offered)
end

-- The quiet study of the waits, whose timed task says in the log, with `tag`, whenever the story plays its time-up.
local kTimeUp = "the time of the timed task is up"
local function prepareStudy(player, tag)
    PrepareWaitingStudy(player)
    Substitute("Streaming/Scripts/s01c00_new/script.txt", QuietChapterScript(0, {cost = 1,
        action = "f.ActionWithTimer(600, 's01c00_mission_1')", more = [[
function ApplyMission1Action0Start() end
function ApplyMission1Action0TimeUp() print("]] .. kTimeUp .. " " .. tag .. [[") end
function ApplyMission1Action0Completed() ActionCompleted() end
]]}))
end

-- The time-ups with the row's tag that have played, as far as the log has been read, and the calls of the start being
-- read that may yet turn out to be its restore's.
local timeUpsRead = {lines = 0, count = 0, calls = 0}

--- How often the time-up with `tag` has played since `timeUpsRead` was last set anew. A start that restores the
--- investigation goes through the story's functions first, to put the scene in order as they left it: of such a start
--- only the calls after the restore count. Only the lines that the last reading did not reach are read.
local function timeUps(tag)
    local lines, read, line = LogLines(), timeUpsRead, kTimeUp .. " " .. tag
    for i = read.lines + 1, #lines do
        local text = lines[i]
        if text:find("UIController#Setup", 1, true) then
            read.count, read.calls = read.count + read.calls, 0
        elseif text:find("InvestigationController - InvestigationRestored", 1, true) then
            read.calls = 0
        elseif text:find(line, 1, true) then
            read.calls = read.calls + 1
        end
    end
    read.lines = #lines
    return read.count + read.calls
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

-- Hurrying the timed task costs its full price for the whole of its ten minutes, less in steps, in proportion to what is
-- left, but never below a tenth of it: the catalogue's price and step, in coins.
local kHurryPrice, kHurryStep, kTaskSeconds = 1000, 100, 600

local function hurryPriceFor(left)
    local share = math.max(math.min(left, kTaskSeconds) / kTaskSeconds, 0.1)
    local discount = kHurryPrice - math.floor(kHurryPrice * share + 0.5)
    return kHurryPrice - math.floor(discount / kHurryStep) * kHurryStep
end

--- What the casebook asks for hurrying the running task, in coins; 0 once its timer is done, nil where it shows neither.
local function hurryPrice()
    Tap("NotebookButton")
    WaitForWindow("Notebook")
    Wait(0.5)
    local texts, price = Texts(), nil
    for i, text in ipairs(texts) do
        if text == Localize("mission_action_complete_btn_name") then price = 0 end
        if text == Localize("mission_action_speed_up_btn_name") then price = tonumber(texts[i + 1]) end
    end
    Tap("NotebookWindow/Close")
    WaitUntil(function() return not State().window end, "the casebook to close")
    return price
end

--- The price agrees with the seconds that the model leaves when it is what some moment within `tolerance` of them asks.
local function hurryPriceAgrees(price, wanted, tolerance)
    if price == 0 then return wanted <= tolerance end
    return wanted > 0 and price >= hurryPriceFor(wanted - tolerance) and price <= hurryPriceFor(wanted + tolerance)
end

--- The riddle's panel, read as the least that it stands for, agrees with the seconds that the model leaves where they
--- lie within the unit that it shows from there, hours, minutes or seconds, give or take `tolerance`: neither an hour
--- more than they nor an hour less.
local function riddlePanelAgrees(least, wanted, tolerance)
    if least == 0 then return wanted <= tolerance end
    local unit = least >= 3600 and 3600 or least >= 60 and 60 or 1
    return wanted >= least - tolerance and wanted < least + unit + tolerance
end

--- Whether the riddle is offered, the panel and its window alike: tapped, a panel that shows no wait opens the
--- question, which is closed unanswered, and one that counts opens the window that refuses.
local function riddleOffered()
    local offered = RiddleWait() == 0
    Tap("EnigmaPanel/Area")
    local window = offered and "EnigmaQuestion" or "EnigmaUnavailable"
    WaitForWindow(window)
    Tap(window .. "Window/Close")
    WaitUntilGone(window .. "Window")
    return offered
end

-- The phone's notifications with ids from `lo` to below `hi` that it has shown.
local function shownOf(lo, hi)
    local count = 0
    for _, record in ipairs(Events("notifications", "shown")) do
        if record.id >= lo and record.id < hi then count = count + 1 end
    end
    return count
end

--- The seconds from the real time `at` to the first reminder to come back that the game set then: twelve hours on, moved
--- into 9:00 to 21:00 of the day of the phone's clock.
local function firstReminderFrom(at)
    local h, m, s = PhoneTime(-math.floor(RealTime() - at + 0.5)):match("(%d+):(%d+):(%d+)$")
    local due = tonumber(h) * 3600 + tonumber(m) * 60 + tonumber(s) + 12 * 3600
    local ofDay = due % kDay
    return 12 * 3600 + math.min(math.max(ofDay, 9 * 3600), 21 * 3600) - ofDay
end

--- A kind of wait, `more` with what a reminder of the phone's with an id from `lo` to below `hi` reads: the seconds
--- until it is due, and 0 once `done()`, where it holds it no longer. It is over once the phone has shown it since the
--- wait was last read running.
local function reminder(lo, hi, done, more)
    local shown = 0
    function more.read()
        local due = NotificationIn(lo, hi)
        -- The reminder of a task is due as the casebook's timer ends.
        if more.withCasebook and due then
            local left = TaskLeft()
            Expect(left and math.abs(due - left) <= 3, "the reminder due as the task's timer ends: " .. due .. " s, not " ..
                Show(left) .. " s")
        end
        return due or done and done() and 0 or nil
    end
    function more.mark() shown = shownOf(lo, hi) end
    function more.over() return shownOf(lo, hi) > shown end
    function more.shownSince() return shownOf(lo, hi) - shown end
    return more
end

-- Each kind begins its wait in the study, by the save that the start reads or in play, and reads what is left of it;
-- `agrees` how a reading that is not in seconds, or not to the second, is held against the seconds that the model
-- leaves, which `begins` reads where it is given, `over` what tells that it has ended where the reading cannot,
-- `closedAtEnd` that its end is waited for with the game closed, not in the background, and `renewed` that the game
-- sets it anew from each start, so that no clock put past its end ends it. `gives` is the lives that its end gives,
-- `saved` what the save leaves of a wait that it keeps as a moment, in seconds, which play's reading must show (the
-- riddle's, whose panel shows hours, the model, begun from it), `due` the seconds that the moment given to the save
-- leaves as it is given, `task` that its end is the time-up of the timed task, `firstStep` checks what its first step
-- shows where the model begins only after it (`afterFirst`), and `firstRun` says that it stands only in the player's
-- first run (below).
local kinds = {
    {name = "the next life", read = lifeAfter(3), saved = savedLifeAfter(3), gives = 1, due = 290,
        prepare = function() return {lives = 3, livesRestore = SaveTime(290)} end},
    {name = "the life that a level begun before the jump takes", read = lifeAfter(4), saved = savedLifeAfter(4),
        gives = 1,
        prepare = function() return {lives = 5} end,
        store = function() StartLevelFromStudy() end,
        -- A level costs its life when it is lost: on the board the player still has five, in play and in the save; one
        -- that a kill left is lost at the next start, once.
        firstStep = function(what)
            ExpectEqual(Player().lives, Board() and 5 or 4, what .. ": the lives with the level begun")
            ExpectSaveAgrees(what)
        end,
        -- The level is lost after the row's first step, which it was begun before; one left by a kill is lost too.
        afterFirst = function()
            if Board() then LoseLevel() end
            ExpectEqual(Player().lives, 4, "the lives after the loss")
        end},
    {name = "the riddle", read = RiddleWait, agrees = riddlePanelAgrees, over = riddleOffered, saved = savedRiddleLeft,
        begins = savedRiddleLeft, savedToModel = true, due = kRiddlePeriod - 60,
        prepare = function() return RiddlePlayer(SaveTime(-60)) end},
    {name = "the timed task", read = TaskLeft, saved = savedTaskLeft, task = true,
        prepare = function() return {} end, store = StartTimedTask},
    {name = "the price of hurrying the timed task", read = hurryPrice, agrees = hurryPriceAgrees, begins = TaskLeft,
        saved = savedTaskLeft, task = true, prepare = function() return {} end, store = StartTimedTask},
    {name = "unlimited lives bought", read = unlimitedLeft, saved = savedUnlimitedLeft,
        prepare = function() return {lives = 5} end, store = BuyUnlimitedLives},
    {name = "unlimited lives that the riddle gives", read = unlimitedLeft, saved = savedUnlimitedLeft,
        prepare = function()
            local player = RiddlePlayer(SaveTime(-25 * 3600))
            player.lives = 5
            return player
        end,
        launch = WinRiddleAtStart},
    {name = "unlimited lives that the fourth daily bonus gives", read = unlimitedLeft, saved = savedUnlimitedLeft,
        prepare = function() return {lives = 5, dailyBonusReceived = SaveTime(-kDay), dailyBonusReceivedDay = 3} end,
        launch = function()
            launch()
            Expect(offered.DailyBonus and Player().unlimitedLives, "the fourth bonus, unlimited lives")
        end},
    reminder(1, 2, function() return Player().lives >= 5 end, {name = "the reminder that the lives are full", gives = 2,
        prepare = function() return {lives = 3, livesRestore = SaveTime(290), notifyEnabled = true} end}),
    reminder(20000, 30000, function() return TaskLeft() == 0 end, {name = "the reminder that the timed task is over",
        prepare = function() return {notifyEnabled = true} end, store = StartTimedTask, withCasebook = true,
        task = true}),
    -- The reminder to come back that the phone shows first, twelve hours after the game last set the series, moved into
    -- 9:00 to 21:00 of the phone's day, since the phone shows it by its own clock: at nine the next morning or at nine
    -- in the evening, as the rows leave the phone's clock. The phone shows it only while the game is closed: one that
    -- runs sets it anew before it is due.
    reminder(40000, 40001, nil, {name = "the first reminder to come back", renewed = true, closedAtEnd = true,
        anew = firstReminderFrom, prepare = function() return {notifyEnabled = true} end}),
    -- The last of that series, a week after the game last set the series. The game sets them anew, from its clock, at
    -- each start and whenever the phone's clock moves: there this one's wait of a week (`anew`) begins again.
    reminder(40013, 40014, nil, {name = "the last reminder to come back", renewed = true, closedAtEnd = true,
        anew = 7 * kDay, prepare = function() return {notifyEnabled = true} end}),
    -- The first reminder of a new player's first run, two hours after the profile was made. The phone shows the
    -- reminders, the moments of these two kinds that leave the game, at the moment of real time that the game's clock
    -- gives them, and the game gives them again whenever the phone's clock moves: a row's end is the phone showing it.
    -- The first run's series stands only until the run becomes a return: at the next start, or when the game comes
    -- back after half an hour away, the common series takes its place. So its rows go without their restarts and
    -- without those whose clock moves while the game is closed, and its end is waited for in shorter absences.
    reminder(30000, 30001, function() return shownOf(30000, 30001) > 0 end, {
        name = "the first reminder of the first run", firstRun = true,
        prepare = function() return {notifyEnabled = true} end}),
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
    {name = "a year fast when the wait began, put right while the game is closed", fast = kYear,
        steps = {{closed = {{back = kYear}}}, "restart"}},
    {name = "set back a year in play, restarted, and put right 20 s later in play",
        steps = {{back = kYear}, {pass = 10}, "restart", {pass = 10}, {on = kYear}}},
    -- Not for a kind that is `renewed`.
    {name = "put forward past its end in play", pastEnd = true, steps = {{on = 2 * kDay}, "restart"}},
    {name = "put forward past its end while the game is closed", pastEnd = true, endsClosed = true,
        steps = {{closed = {{on = 2 * kDay}}}}},
}

-- What a wait that is over meets next: the clock set back by one of these, by turns from row to row.
local kBacksAfterEnd = {kDay, 600, kYear}

-- The model of the row: the seconds left by real time, from `since`, and how far the game's clock is ahead of the
-- phone's; nil until the wait has begun.
local model
local ahead = 0

-- How far the rows have moved the phone's clock, which each row takes back before it begins, so that the years set back
-- do not add up from row to row.
local moved = 0
local function setClock(seconds)
    MoveClock(seconds)
    moved = moved + seconds
end

local function takeBackClockToNoon()
    MoveClock(-moved)
    moved = 0
    MoveClockToNoon()
end

local function moveClock(step)
    if step.back then
        setClock(-step.back)
        ahead = ahead + step.back
    elseif step.on then
        setClock(step.on)
        -- Only what takes the phone's clock past the game's moves the game's on.
        if model then model.left = model.left - math.max(0, step.on - ahead) end
        ahead = math.max(0, ahead - step.on)
    elseif step.pass then
        PassTime(step.pass)
    end
end

--- What is left by the model, counting the real time since the wait was read.
local function expected() return math.max(0, model.left - (RealTime() - model.since)) end

local function secondsAgree(left, wanted, tolerance)
    return left == 0 and wanted <= tolerance or left > 0 and wanted > 0 and math.abs(left - wanted) <= tolerance
end

local function isOver(kind)
    if kind.over then return kind.over() end
    return kind.read() == 0
end

--- The save leaves of the wait what play showed as `left`, within 2 s, or, where play's reading is coarse, what the
--- model leaves, to the second. The save may be a few frames behind.
local function expectSavedAsShown(kind, left, what)
    if not kind.saved then return end
    local against, tolerance, agrees = left, 2, kind.agrees or secondsAgree
    if kind.savedToModel then against, tolerance, agrees = model and expected(), 1, secondsAgree end
    local saved
    for _ = 1, 60 do
        saved = kind.saved()
        if against and agrees(against, saved or 0, tolerance) then return end
        Step()
    end
    error(what .. ": the save leaves " .. Show(saved) .. " s, where play shows " .. Show(left) ..
        (kind.savedToModel and " and the model " .. Show(against) .. " s" or ""), 2)
end

local function expectLeft(kind, what)
    local left, wanted = kind.read(), expected()
    Expect(left and (kind.agrees or secondsAgree)(left, wanted, 3),
        what .. ": " .. Show(left) .. " left, not " .. wanted .. " s")
    ExpectSaveAgrees(what)
    expectSavedAsShown(kind, left, what)
    -- A phone whose clock is put right past a notification shows it at once: the game gives it again for its moment,
    -- and only a showing from here on ends the wait.
    if kind.mark and left and left > 0 then kind.mark() end
    return left
end

--- The seconds that play shows of the wait of `kind` now, with what the model leaves at that moment.
local function shown(kind) return (kind.begins or kind.read)(), model and expected() end

--- A restart shows the same time left as play showed before the kill, less what has passed since by the model: the
--- real time and any clock put forward past the game's, within 2 s.
local function expectAsBeforeKill(kind, before, what)
    local left, now = shown(kind)
    if not (model and before[1] and before[1] > 0) then return end
    local wanted = math.max(0, before[1] - (before[2] - now))
    Expect(left and secondsAgree(left, wanted, 2),
        what .. ": " .. Show(left) .. " left after the start, where play showed " .. before[1] .. " s, " ..
        before[2] - now .. " s before")
end

--- A kind whose wait the game sets anew begins it again, at some moment after `at`.
local function renew(kind, at)
    if kind.anew and model then
        model = {left = type(kind.anew) == "function" and kind.anew(at) or kind.anew, since = at}
    end
end

local function step(kind, s, what)
    if s == "restart" or s.closed then
        local before = {shown(kind)}
        Kill()
        for _, inner in ipairs(s.closed or {}) do moveClock(inner) end
        local started = RealTime()
        launch()
        -- A start sets such a wait anew, from then.
        if kind.anew then
            renew(kind, started)
        else
            expectAsBeforeKill(kind, before, what)
        end
    elseif s.pass then
        StayAway(s.pass)
    else
        local moved = RealTime()
        moveClock(s)
        -- The game gives the phone its notifications again within a second or so of finding the clock moved.
        Wait(2)
        renew(kind, moved)
    end
    if model then
        expectLeft(kind, what)
    elseif kind.firstStep then
        kind.firstStep(what)
    end
end

--- The steps of `row` that `kind` goes through: a kind of the first run has no restart, and no row that moves the
--- clock while the game is closed.
local function stepsFor(kind, row)
    if not kind.firstRun then return row.steps end
    local steps = {}
    for _, s in ipairs(row.steps) do
        if s ~= "restart" then
            if s.closed then return nil end
            steps[#steps + 1] = s
        end
    end
    return steps
end

--- Plays the wait of `kind` through `steps` of `row`, the `r`th, from its beginning to past its end.
local function playRow(kind, r, row, steps)
    local what = kind.name .. ", " .. row.name
    -- Each from noon, whatever the ones before did with the clock.
    takeBackClockToNoon()
    setClock(row.fast or 0)
    local tag = "in row " .. r .. " of " .. kind.name
    prepareStudy(kind.prepare(), tag)
    local prepared = RealTime()
    timeUpsRead = {lines = #LogLines(), count = 0, calls = 0}
    if kind.firstRun then Sql("DELETE FROM player_param") end
    ;(kind.launch or launch)()
    if kind.firstRun then ExpectEqual(State().runType, "First", what .. ": the run") end
    if kind.store then kind.store() end
    Wait(1)
    model, ahead = nil, 0
    local lives
    local function begin()
        local left = (kind.begins or kind.read)()
        Expect(left and left > 0, what .. ": a wait, not " .. Show(left))
        -- Where the save was given the wait's moment, the start leaves it as it was.
        if kind.due then
            local wanted = kind.due - (RealTime() - prepared)
            Expect(math.abs(left - wanted) <= 3, what .. ": " .. left .. " s left at the start, not " .. wanted .. " s")
        end
        model = {left = left, since = RealTime()}
        lives = Player().lives + (kind.gives or 0)
        if kind.mark then kind.mark() end
    end
    if not kind.afterFirst then begin() end
    for i, s in ipairs(steps) do
        step(kind, s, what .. ", step " .. i)
        if i == 1 and kind.afterFirst then
            kind.afterFirst()
            begin()
        end
    end
    -- It ends when the model says, not before and not later. The first run becomes a return one after half an hour
    -- away, so its end is waited for in absences shorter than that.
    local function away(seconds)
        if kind.closedAtEnd then
            Kill()
            PassTime(seconds)
            return launch()
        end
        while kind.firstRun and seconds > 1500 do
            StayAway(1500)
            seconds = seconds - 1500
        end
        StayAway(seconds)
    end
    local rest = expected()
    if rest > 10 then
        away(math.floor(rest) - 10)
        Expect(not isOver(kind), what .. ": not over 10 s before its end")
        -- A start sets the reminders to come back anew, from then.
        rest = kind.closedAtEnd and kind.read() or 10
    end
    away(math.ceil(rest) + 5)
    Expect(isOver(kind), what .. ": over at its end, not " .. Show(kind.read()) .. " left")
    ExpectSaveAgrees(what .. ", at its end")
    if row.pastEnd then lives = math.max(lives, 5) end
    -- Over, it stays over whatever the clock does, in play and after a restart, and what it gave is given once: the
    -- lives that its end gave and no more (all of them where the clock was put past its end), the task's time-up once,
    -- and the reminder shown once.
    -- A time-up plays once where it came in play; one that came while the game was closed the start shows as done.
    local timeUpsPlayed = kind.task and not row.endsClosed and 1 or 0
    local function givenOnce(when)
        ExpectEqual(Player().lives, lives, what .. ", " .. when .. ": the lives")
        ExpectEqual(timeUps(tag), timeUpsPlayed, what .. ", " .. when .. ": the time-ups of the task")
        if kind.shownSince then
            ExpectEqual(kind.shownSince(), 1, what .. ", " .. when .. ": the showings of the reminder")
        end
    end
    givenOnce("at its end")
    local back = kBacksAfterEnd[r % #kBacksAfterEnd + 1]
    setClock(-back)
    Wait(1)
    Expect(isOver(kind), what .. ": over with the clock set back " .. back .. " s after its end")
    expectSavedAsShown(kind, 0, what .. ", set back after its end")
    givenOnce("set back after its end")
    Kill()
    launch()
    Expect(isOver(kind), what .. ": over after a restart with the clock set back")
    ExpectSaveAgrees(what .. ", set back after its end")
    givenOnce("after a restart")
    ExpectEqual(SavedPlayer().lives, lives, what .. ": the lives in the save")
    Kill()
    RemoveData("")
end

for _, kind in ipairs(kinds) do
    for r, row in ipairs(rows) do
        local steps = not (row.pastEnd and kind.renewed) and stepsFor(kind, row)
        if steps then playRow(kind, r, row, steps) end
    end
end

--- The clock set back by `back` seconds in play and put right a second later, then a restart.
local function setBackPutRightRestart(back)
    MoveClock(-back)
    Wait(1)
    MoveClock(back)
    Wait(1)
    Kill()
    launch()
end

-- The daily bonus, taken at eleven: the clock set back into yesterday for a second and put right, again and again, with
-- a start after each, gives no other bonus that calendar day; the next day gives the next, one step on the series.
local function bonusCount(back, at)
    takeBackClockToNoon()
    MoveClock(at - 12 * 3600)
    PrepareWaitingStudy {dailyBonusReceived = SaveTime(-kDay), dailyBonusReceivedDay = 1}
    launch()
    Expect(offered.DailyBonus, "the bonus of the day")
    local coins, bonuses = Player().coins, 0
    for _ = 1, 6 do
        setBackPutRightRestart(back)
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
-- The daily bonus taken with the clock a day fast, at noon of tomorrow, and the clock put right in play or while the
-- game is closed: the game's calendar day stays tomorrow, whose end comes half a day later by real time, and the next
-- bonus then, not a day after that, when the phone's clock would reach it.
local function bonusTakenFast(closed)
    takeBackClockToNoon()
    MoveClock(kDay)
    PrepareWaitingStudy {dailyBonusReceived = SaveTime(-kDay), dailyBonusReceivedDay = 1}
    launch()
    Expect(offered.DailyBonus, "the bonus with the clock a day fast")
    local what = closed and "the clock put right while the game is closed" or "the clock put right in play"
    local untilMidnight, taken = kDay - SecondsOfDay(), RealTime()
    if closed then
        Kill()
        MoveClock(-kDay)
    else
        MoveClock(-kDay)
        Wait(2)
        ExpectSaveAgrees(what)
        Kill()
    end
    PassTime(untilMidnight - 60 - (RealTime() - taken))
    launch()
    Expect(not offered.DailyBonus, what .. ": no bonus before the day that the game's clock had taken it ends")
    Kill()
    PassTime(120)
    launch()
    Expect(offered.DailyBonus, what .. ": the next bonus as that day ends, by real time")
    ExpectEqual(tonumber(Sql("SELECT value FROM player_param WHERE key = 'dailyBonusReceivedDay'")), 3,
        what .. ": the series one step on")
    Kill()
    RemoveData("")
end
bonusTakenFast(false)
bonusTakenFast(true)

bonusCount(12 * 3600 + 60, 11 * 3600)
bonusCount(2 * kDay, 11 * 3600)
bonusCount(1800, 20 * 60)
bonusCount(kYear, 11 * 3600)

-- The riddle, answered at the start: set back 25 hours or two days and put right, over and over, the panel counts the
-- rest of the period and the window refuses alike, the save keeps the answer's moment as its last try, and the riddle
-- comes again a period of real time after the answer, in the panel and the window alike.
for _, back in ipairs {25 * 3600, 2 * kDay} do
    MoveClockToNoon()
    local player = RiddlePlayer(SaveTime(-25 * 3600))
    PrepareWaitingStudy(player)
    WinRiddleAtStart()
    local answered, savedAtAnswer = RealTime(), savedRiddleLeft()
    Expect(savedAtAnswer and savedAtAnswer > kRiddlePeriod - 60, "the answer's moment in the save, not " ..
        Show(savedAtAnswer) .. " s before the next riddle")
    for _ = 1, 5 do
        setBackPutRightRestart(back)
        Expect(not offered.EnigmaQuestion, "no riddle again after setting back " .. back .. " s")
        local wait, saved = RiddleWait(), savedRiddleLeft()
        local wanted = savedAtAnswer - (RealTime() - answered)
        Expect(saved and math.abs(saved - wanted) <= 1, "the save's last try as the answer's moment after setting back "
            .. back .. " s: " .. Show(saved) .. " s left, not " .. wanted .. " s")
        Expect(wait <= saved and saved <= wait + 3600,
            "the riddle's panel, " .. wait .. " s, as the save's " .. saved .. " s")
        Tap("EnigmaPanel/Area")
        WaitForWindow("EnigmaUnavailable")
        Tap("EnigmaUnavailableWindow/Close")
        WaitUntilGone("EnigmaUnavailableWindow")
    end
    StayAway(math.floor(24 * 3600 - (RealTime() - answered)) + 60)
    Wait(1)
    ExpectEqual(RiddleWait(), 0, "the riddle a period of real time after its answer")
    Tap("EnigmaPanel/Area")
    WaitForWindow("EnigmaQuestion")
    Kill()
    RemoveData("")
end
