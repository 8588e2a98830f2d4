-- Every kind of stored wait, its moment stored by a clock a day or a year fast that is then put right: the wait ends a
-- period after the clock was put right, not before and not much later, whether the game runs on or starts again in
-- between, and a start after the end finds it over too.
-- long
local kDay = 24 * 3600
local kLevel = "level 13\nmoves 1\ncolors 25 25 25 25 0 0\ncollect 900 Red Crystal\n" ..
    string.rep("\n. . . . . .", 6) .. "\n"

local function secondsOfDay()
    local h, m, s = SaveTime(0):match("(%d+):(%d+):(%d+)$")
    return tonumber(h) * 3600 + tonumber(m) * 60 + tonumber(s)
end

local function toStudy()
    FollowStoryUntil(function() return State().idle and FindTappable("LivesPanel/Counter/Area") end, "the study")
end

--- A start into the study, with the riddle's question, which a start asks once it is due, put by.
local function relaunch()
    Kill()
    Launch()
    FollowStoryUntil(function()
        if State().window == "EnigmaQuestion" then
            Tap("EnigmaQuestionWindow/Close")
            WaitUntilGone("EnigmaQuestionWindow")
        end
        return State().idle and FindTappable("LivesPanel/Counter/Area")
    end, "the study", 120)
end

local function prepare(player)
    player.level, player.cash, player.stars = 12, 2000, 1
    player.dailyBonusReceived = player.dailyBonusReceived or SaveTime(0)
    player.dailyBonusReceivedDay = player.dailyBonusReceivedDay or 1
    SetLevel(13, kLevel)
    PrepareQuietStudy(player, 1, 600)
    LaunchIntoStudy()
end

--- The seconds of a shown wait, from "05 m 00 s", "23 h 54 m" or "23 h".
local function seconds(text)
    if not text then return nil end
    local a, b = text:match("(%d+) h (%d+) m")
    if a then return a * 3600 + b * 60 end
    a, b = text:match("(%d+) m (%d+) s")
    if a then return a * 60 + b end
    a = text:match("(%d+) h")
    if a then return a * 3600 end
    return nil
end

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

local function lostLevel()
    Tap("PlayButton")
    WaitUntil(function()
        return TryTap("BoosterUnlockedWindow/Continue") or FindTappable("StartLevelWindow/Play")
    end, "the start window")
    Tap("StartLevelWindow/Play")
    WaitForBoard()
    return function()
        Expect(not PlayBoard(), "the moves to run out")
        Tap("AddMovesWindow/Close")
        WaitForWindow("StartLevel")
        Tap("StartLevelWindow/Close")
        WaitUntilGone("StartLevelWindow")
        FollowStoryUntilIdle()
    end
end

--- The seconds to the phone's reminder that the lives are full, nil where it holds none.
local function livesFullReminder()
    return ScheduledNotifications()["1"]
end

-- Each kind stores its wait with the clock `fast` seconds ahead, and tells whether it is over.
local kinds = {
    {name = "the next life", period = 300,
        store = function() prepare {lives = 3, livesRestore = SaveTime(290)} end,
        over = function() return Player().lives == 4 end},
    {name = "the life that a level lost with the clock fast takes", period = 300,
        store = function()
            prepare {lives = 5}
            lostLevel()()
            ExpectEqual(Player().lives, 4, "the lives after the loss")
        end,
        over = function() return Player().lives == 5 end},
    {name = "the riddle", period = kDay, slack = 1800,
        store = function()
            prepare {isEnigmaActivated = true, enigmaCurrentId = "english_drink",
                enigmaCompleted = '{"data":["capital"]}', enigmaLastTry = SaveTime(-60)}
        end,
        over = function()
            local panel = Find("EnigmaPanel")
            Expect(panel, "the riddle's panel")
            -- It counts hours, minutes or seconds while the riddle waits, and nothing once it is due.
            return not panel.text:match("%d")
        end},
    {name = "the timed task", period = 600,
        store = function()
            prepare {}
            Tap("NotebookButton")
            Tap("NotebookWindow/ActionButton")
            WaitUntilGone("NotebookWindow")
            FollowStoryUntilIdle()
        end,
        over = function() return taskLeft() == nil end},
    {name = "unlimited lives that the riddle gives", period = 1800,
        store = function(fast)
            MoveClock(-fast)
            prepare {lives = 5, isEnigmaActivated = true, enigmaCurrentId = "english_drink",
                enigmaCompleted = '{"data":["capital"]}', enigmaLastTry = SaveTime(fast - 25 * 3600)}
            Kill()
            MoveClock(fast)
            Start()
            FollowStoryUntil(function() return State().window == "EnigmaQuestion" end, "the riddle at the start", 120)
            Tap("EnigmaQuestionWindow/=" .. Localize("enigma_english_drink_an_1"))
            WaitForWindow("EnigmaPrize")
            Tap("EnigmaPrizeWindow/Collect")
            WaitUntilGone("EnigmaPrizeWindow")
            toStudy()
            Expect(Player().unlimitedLives, "unlimited lives from the riddle")
        end,
        over = function() return not Player().unlimitedLives and not SavedPlayer().unlimitedLives end},
    {name = "unlimited lives bought", period = kDay, slack = 120,
        store = function()
            prepare {lives = 5}
            Tap("LivesPanel/Counter/Area")
            WaitForWindow("Lives")
            Tap("LivesWindow/BuyUnlimited")
            WaitForWindow("PurchaseComplete")
            Tap("PurchaseCompleteWindow/Accept")
            WaitForWindow("Lives")
            Tap("LivesWindow/Close")
            WaitUntilGone("LivesWindow")
            Expect(Player().unlimitedLives, "unlimited lives bought")
        end,
        over = function() return not Player().unlimitedLives and not SavedPlayer().unlimitedLives end},
    -- The reminder follows the lives' timer: it is due as the lives come full, two periods after the clock was put
    -- right.
    {name = "the reminder that the lives are full", period = 600,
        store = function() prepare {lives = 3, livesRestore = SaveTime(290), notifyEnabled = true} end,
        before = function(what, slack)
            local left = livesFullReminder()
            Expect(left and left <= slack + 5, what .. ": the reminder due with the lives full, not in " ..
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
        MoveClock((12 * 3600 - secondsOfDay()) % kDay)
        MoveClock(way.fast)
        kind.store(way.fast)
        Expect(not kind.over(), what .. ": over as soon as it was stored")
        MoveClock(-way.fast)
        Wait(1)
        if way.restart then relaunch() end
        MoveClock(kind.period - slack)
        Wait(1)
        Expect(not kind.over(), what .. ": over before its period")
        if kind.before then kind.before(what, slack) end
        MoveClock(2 * slack)
        Wait(1)
        Expect(kind.over(), what .. ": not over a period and " .. slack .. " s after the clock was put right")
        relaunch()
        Expect(kind.over(), what .. ": not over after a restart at its end")
        Kill()
        RemoveData("")
    end
end

-- The daily bonus shows no wait: one taken with the clock fast comes at the first start on the next day of the clock
-- put right, in play or after a restart.
for _, way in ipairs(ways) do
    local what = "the daily bonus with " .. way.name
    MoveClock((12 * 3600 - secondsOfDay()) % kDay)
    MoveClock(way.fast)
    prepare {dailyBonusReceived = SaveTime(-60), dailyBonusReceivedDay = 1}
    MoveClock(-way.fast)
    Wait(1)
    if way.restart then relaunch() end
    Kill()
    MoveClock(kDay - secondsOfDay() + 60)
    Start()
    local shown = false
    FollowStoryUntil(function()
        shown = shown or State().window == "DailyBonus"
        return State().idle and FindTappable("LivesPanel/Counter/Area")
    end, "the study")
    Expect(shown, what .. ": the bonus on the next day")
    Kill()
    RemoveData("")
end
