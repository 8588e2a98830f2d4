-- The phone's clock set back while a prize window is open, and left there or put right, changes nothing of what the
-- prize gives: the unlimited lives of the fourth daily bonus and of the riddle reach the player once, at Collect, and
-- run from when the game service gave them by real time, in play and after a restart, with the clock still back or put
-- right; neither the bonus nor the riddle comes again for it.
local kDay = 24 * 3600

local function unlimitedEvents()
    return Filter(Map(Events("analytics", "item_acquired"), function(r) return r.params end),
        function(p) return p.item_type == "UnlimitedLives" end)
end

local windows = {
    {name = "the fourth daily bonus", window = "DailyBonus", collect = "DailyBonusWindow/Collect", length = 3600,
        context = "Prize",
        prepare = function()
            PrepareWaitingStudy {lives = 3, dailyBonusReceived = SaveTime(-kDay), dailyBonusReceivedDay = 3}
        end,
        open = function()
            Start()
            FollowStoryUntil(function() return State().window == "DailyBonus" end, "the daily bonus", 120)
            WaitFor("DailyBonusWindow/Collect")
            return RealTime()
        end},
    {name = "the riddle's prize", window = "EnigmaPrize", collect = "EnigmaPrizeWindow/Collect", length = 1800,
        context = "Enigma",
        prepare = function()
            local player = RiddlePlayer(SaveTime(-25 * 3600))
            player.lives = 3
            PrepareWaitingStudy(player)
        end,
        open = function()
            Start()
            FollowStoryUntil(function() return State().window == "EnigmaQuestion" end, "the riddle", 120)
            Tap("EnigmaQuestionWindow/=" .. Localize("enigma_english_drink_an_1"))
            -- The service gives the prize as it takes the answer, which the window marks two seconds later.
            local given = RealTime()
            WaitForWindow("EnigmaPrize")
            return given
        end},
}

local moves = {
    {name = "set back a day and left there", back = kDay},
    {name = "set back a day and put right 3 s later", back = kDay, on = kDay},
    {name = "set back ten minutes and left there", back = 600},
    {name = "set back a year and put right 3 s later", back = 366 * kDay, on = 366 * kDay},
}

-- The unlimited lives reported so far, by the journal as the last case left it.
local before = 0
for _, window in ipairs(windows) do
    for _, move in ipairs(moves) do
        local what = window.name .. ", the clock " .. move.name
        MoveClockToNoon()
        window.prepare()
        -- When the game service gave the prize, by real time.
        local given = window.open()
        MoveClock(-move.back)
        Wait(3)
        if move.on then MoveClock(move.on) end
        Wait(2)
        ExpectEqual(Player().unlimitedLives, false, what .. ": unlimited lives while the window is open")

        Tap(window.collect)
        WaitUntilGone(window.window .. "Window")
        FollowStoryUntilIdle()
        local left, wanted = UnlimitedLeft(what .. ", collected"), window.length - (RealTime() - given)
        Expect(math.abs(left - wanted) <= 3, what .. ": " .. left .. " s of unlimited lives once collected, not " .. wanted)
        ExpectEqual(Map({table.unpack(unlimitedEvents(), before + 1)}, function(p) return {p.amount, p.context} end),
            {{window.length, window.context}}, what .. ": the unlimited lives reported")
        ExpectSaveAgrees(what .. ", collected")

        Kill()
        local offered = {}
        LaunchPastRiddle(offered)
        Expect(not offered.DailyBonus and not offered.EnigmaQuestion, what .. ": an offer again after a restart")
        left, wanted = UnlimitedLeft(what .. ", restarted"), window.length - (RealTime() - given)
        Expect(math.abs(left - wanted) <= 3, what .. ": " .. left .. " s of unlimited lives after a restart, not " .. wanted)
        ExpectEqual(#unlimitedEvents(), before + 1, what .. ": unlimited lives reported after a restart")
        ExpectSaveAgrees(what .. ", restarted")
        before = before + 1
        Kill()
    end
end
