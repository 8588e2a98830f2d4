-- Every kind of stored wait, through each way in which the clock can leave its moment further off than its period: a
-- moment stored by a clock a day or a year fast that is then put right, the clock set back in play, and set back past
-- the wait's start and then on again. What the game shows is never more than one period, and a restart shows the same.
-- long
local kDay = 24 * 3600
local kLevel = "level 13\nmoves 1\ncolors 25 25 25 25 0 0\ncollect 900 Red Crystal\n" ..
    string.rep("\n. . . . . .", 6) .. "\n"

--- The seconds that a shown wait counts, from "05 m 00 s", "23 h 54 m", "23 h", "1 day" or "411 weeks".
local function seconds(text)
    if not text then return nil end
    local a, b = text:match("(%d+) h (%d+) m")
    if a then return a * 3600 + b * 60 end
    a, b = text:match("(%d+) m (%d+) s")
    if a then return a * 60 + b end
    a = text:match("(%d+) h")
    if a then return a * 3600 end
    a = text:match("(%d+) day")
    if a then return a * kDay end
    a = text:match("(%d+) week")
    if a then return a * 7 * kDay end
    return nil
end

local function nextLife()
    local panel = Find("LivesPanel")
    return panel and seconds(panel.text)
end

--- The panel shows the hour that has begun, "24 h" from 23 to 24 hours; this is the least that it stands for.
local function riddleWait()
    local panel = Find("EnigmaPanel")
    local hours = panel and panel.text:match("^(%d+) h$")
    return hours and (hours - 1) * 3600 or panel and seconds(panel.text)
end

--- The seconds left of the running task, as the casebook shows them.
local function taskLeft()
    Tap("NotebookButton")
    WaitForWindow("Notebook")
    Wait(0.5)
    local left
    for _, text in ipairs(Texts()) do left = left or seconds(text:match("^%d%d m %d%d s$")) end
    Tap("NotebookWindow/Close")
    WaitUntil(function() return not State().window end, "the casebook to close")
    return left
end

local function startTask()
    Tap("NotebookButton")
    Tap("NotebookWindow/ActionButton")
    WaitUntilGone("NotebookWindow")
    FollowStoryUntilIdle()
end

-- Each kind stores its wait with the clock `fast` seconds ahead (a prepared save, or play), and puts the clock right.
local kinds = {
    {name = "the next life", period = 300, read = nextLife, prepare = function(fast)
        return {lives = 3, livesRestore = SaveTime(fast + 290)}
    end},
    {name = "the life that a level begun before the clock went back takes", period = 300, read = nextLife,
        prepare = function() return {lives = 5} end,
        play = function(fast, jumps)
            MoveClock(fast)
            Tap("PlayButton")
            WaitUntil(function()
                return TryTap("BoosterUnlockedWindow/Continue") or FindTappable("StartLevelWindow/Play")
            end, "the start window")
            Tap("StartLevelWindow/Play")
            WaitForBoard()
            MoveClock(-fast)
            -- A clock set back in play goes back while the level is played; one that comes on again, after the loss.
            local during = #jumps == 1 and 1 or 0
            if during == 1 then MoveClock(jumps[1]) end
            Expect(not PlayBoard(), "the moves to run out")
            Tap("AddMovesWindow/Close")
            WaitForWindow("StartLevel")
            Tap("StartLevelWindow/Close")
            WaitUntilGone("StartLevelWindow")
            FollowStoryUntilIdle()
            ExpectEqual(Player().lives, 4, "the lives after the loss")
            for i = during + 1, #jumps do
                MoveClock(jumps[i])
                Wait(1)
            end
        end},
    {name = "the riddle", period = kDay, read = riddleWait, prepare = function(fast)
        return {isEnigmaActivated = true, enigmaCurrentId = "english_drink", enigmaCompleted = '{"data":["capital"]}',
            enigmaLastTry = SaveTime(fast - 60)}
    end},
    {name = "the timed task", period = 600, read = taskLeft, prepare = function() return {} end,
        play = function(fast, jumps)
            MoveClock(fast)
            startTask()
            MoveClock(-fast)
            for _, jump in ipairs(jumps) do
                MoveClock(jump)
                Wait(1)
            end
        end},
}

--- The seconds of unlimited lives left in play, which the save must count the same.
local function unlimitedLeft()
    local player, saved = Player(), SavedPlayer()
    if not player.unlimitedLives then return nil end
    Expect(saved.unlimitedLives and math.abs(saved.unlimitedLeft - player.unlimitedLeft) <= 2,
        "the save's unlimited lives, " .. Show(saved.unlimitedLeft) .. " s, as in play, " .. player.unlimitedLeft .. " s")
    return player.unlimitedLeft
end

local function toStudy()
    FollowStoryUntil(function() return State().idle and FindTappable("LivesPanel/Counter/Area") end, "the study")
end

local function jump(jumps)
    for _, seconds in ipairs(jumps) do
        MoveClock(seconds)
        Wait(1)
    end
end

table.insert(kinds, {name = "unlimited lives that the riddle gives", period = 1800, read = unlimitedLeft,
    prepare = function() return {lives = 5} end,
    play = function(fast, jumps)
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
        toStudy()
        MoveClock(-fast)
        jump(jumps)
    end})

table.insert(kinds, {name = "unlimited lives bought", period = kDay, slack = 30, read = unlimitedLeft,
    prepare = function() return {lives = 5} end,
    play = function(fast, jumps)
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
        jump(jumps)
    end})

--- The returning reminder that comes first, as the phone holds it: the seconds to it, and the most that it may be
--- away, its hours on the schedule and the nine at most that the shift into the daytime adds.
local function firstReminder()
    local first, id
    for each, left in pairs(ScheduledNotifications()) do
        each = tonumber(each)
        if each >= 30000 and each < 50000 and (not first or left < first) then first, id = left, each end
    end
    if not first then return nil end
    return first, ((id < 40000 and 2 or 12) + 9) * 3600
end

-- Reminders are set again from the present clock at every start, and after the clock goes back: they keep no moment of
-- their own, and a start that falls on the other side of the shift into the daytime sets another one.
table.insert(kinds, {name = "the returning reminder", period = 21 * 3600, again = true, read = function()
        local left, most = firstReminder()
        Expect(not left or left <= most, "the first reminder at most " .. Show(most) .. " s away, not " .. Show(left))
        return left
    end,
    prepare = function() return {notifyEnabled = true} end,
    play = function(fast, jumps)
        Kill()
        MoveClock(fast)
        Launch()
        toStudy()
        MoveClock(-fast)
        jump(jumps)
    end})

-- The first run counts its reminders from the moment that the profile was made.
table.insert(kinds, {name = "the first run's reminder", period = 21 * 3600, again = true, read = function()
        local left, most = firstReminder()
        Expect(not left or left <= most, "the first reminder at most " .. Show(most) .. " s away, not " .. Show(left))
        return left
    end,
    prepare = function() return {} end,
    play = function(fast, jumps)
        Kill()
        Sql("DELETE FROM player_param")
        MoveClock(fast)
        LaunchIntoStudy()
        ExpectEqual(State().runType, "First", "the run")
        MoveClock(-fast)
        jump(jumps)
    end})

-- The daily bonus shows no wait: it must come at the latest at the first start on the next day of the present clock.
local function secondsOfDay()
    local h, m, s = SaveTime(0):match("(%d+):(%d+):(%d+)$")
    return tonumber(h) * 3600 + tonumber(m) * 60 + tonumber(s)
end
local function bonusWithinADay()
    Kill()
    MoveClock(kDay - secondsOfDay() + 60)
    Start()
    local shown = false
    FollowStoryUntil(function()
        shown = shown or State().window == "DailyBonus"
        return State().idle and FindTappable("LivesPanel/Counter/Area")
    end, "the study")
    return shown
end
table.insert(kinds, {name = "the daily bonus", prepare = function(fast)
    return {dailyBonusReceived = SaveTime(fast - 60), dailyBonusReceivedDay = 1}
end, after = function(what) Expect(bonusWithinADay(), what .. ": the bonus on the next day") end})

local ways = {
    {name = "a clock a day fast, put right", fast = kDay, jumps = {}},
    {name = "a clock a year fast, put right", fast = 366 * kDay, jumps = {}},
    {name = "the clock set back a day in play", fast = 0, jumps = {-kDay}},
    {name = "the clock set back past the start, then on", fast = 0, jumps = {-300, 200}},
}

local function compare(kind, way, what)
    -- The riddle's panel counts whole hours.
    local slack = kind.slack or kind.period == kDay and 3600 or 30
    local inPlay = kind.read()
    Expect(inPlay and inPlay <= kind.period, what .. ": at most a period in play, not " .. Show(inPlay))
    Kill()
    LaunchIntoStudy()
    local restarted = kind.read()
    Expect(restarted and restarted <= kind.period, what .. ": at most a period after a restart, not " ..
        Show(restarted))
    Expect(restarted and inPlay and (kind.again or math.abs(restarted - inPlay) <= slack),
        what .. ": " .. Show(inPlay) .. " s in play, " .. Show(restarted) .. " s after a restart")
end

for _, kind in ipairs(kinds) do
    for _, way in ipairs(ways) do
        local what = kind.name .. " with " .. way.name
        -- Each from noon, whatever the ones before did with the clock.
        MoveClock((12 * 3600 - secondsOfDay()) % kDay)
        local player = kind.prepare(way.fast)
        player.level, player.cash, player.stars = 12, 2000, 1
        player.dailyBonusReceived = player.dailyBonusReceived or SaveTime(0)
        player.dailyBonusReceivedDay = player.dailyBonusReceivedDay or 1
        SetLevel(13, kLevel)
        PrepareQuietStudy(player, 1, 600)
        LaunchIntoStudy()
        if kind.play then
            kind.play(way.fast, way.jumps)
        else
            for _, jump in ipairs(way.jumps) do
                MoveClock(jump)
                Wait(1)
            end
        end
        Wait(1)
        if kind.after then
            Kill()
            LaunchIntoStudy()
            kind.after(what)
        else
            compare(kind, way, what)
        end
        Kill()
        RemoveData("")
    end
end
