-- The daily bonus and the riddle's answer refused by a full disk, and the phone's clock set back into yesterday while
-- the alert waits, left there or put right, before the disk has room again and OK is tapped: the prize is given once,
-- its unlimited lives reach the player at Collect and run from when the game service gave them, and neither the bonus
-- nor the riddle comes again that day, in play or after a restart.
local FILLER = "Internal/filler"
local kDay = 24 * 3600

local prizes = {
    {name = "the fourth daily bonus", window = "DailyBonus", length = 3600,
        prepare = function()
            PrepareWaitingStudy {lives = 3, dailyBonusReceivedDay = 3, dailyBonusReceived = SaveTime(-kDay)}
            StartToLaunchScreen()
        end,
        act = function() FollowStoryUntil(function() return State().window == "Alert" end, "the alert") end,
        stored = function() return SavedParam("dailyBonusReceivedDay") end,
        given = "4"},
    {name = "the riddle's prize", window = "EnigmaPrize", length = 1800,
        prepare = function()
            local player = RiddlePlayer(SaveTime(-25 * 3600))
            player.lives = 3
            PrepareWaitingStudy(player)
            Start()
            FollowStoryUntil(function() return State().window == "EnigmaQuestion" end, "the riddle", 120)
        end,
        act = function() Tap("EnigmaQuestionWindow/=" .. Localize("enigma_english_drink_an_1")) end,
        stored = function() return SavedParam("enigmaCurrentId") end,
        given = "road_snack"},
}

local moves = {
    {name = "set back a day and put right 3 s later", back = kDay, on = kDay},
    {name = "set back 13 hours, into yesterday, and left there", back = 13 * 3600},
}

AllowError("No room left")
for _, prize in ipairs(prizes) do
    for _, move in ipairs(moves) do
        local what = prize.name .. ", the clock " .. move.name
        RemoveData("Internal/calverin.sqlite")
        MoveClockToNoon()
        prize.prepare()
        local before = prize.stored()
        FillData(FILLER)
        prize.act()
        -- Both are offered by the start's queue, before the game is at work.
        local confirm = ExpectFileTrouble("device_error_no_room_msg", "/Internal.", what, "Ready")
        MoveClock(-move.back)
        Wait(3)
        if move.on then MoveClock(move.on) end
        ExpectEqual(prize.stored(), before, what .. ": the save while the disk is full")
        RemoveData(FILLER)
        Tap(confirm)
        local given = RealTime()
        WaitForWindow(prize.window)
        ExpectEqual(prize.stored(), prize.given, what .. ": the save once there is room")
        ExpectEqual(Player().unlimitedLives, false, what .. ": unlimited lives while the window is open")
        Tap(prize.window .. "Window/Collect")
        WaitUntilGone(prize.window .. "Window")
        FollowStoryUntilIdle()
        local left, wanted = UnlimitedLeft(what .. ", collected"), prize.length - (RealTime() - given)
        Expect(math.abs(left - wanted) <= 3, what .. ": " .. left .. " s of unlimited lives once collected, not " .. wanted)
        ExpectSaveAgrees(what .. ", collected")

        Kill()
        local offered = {}
        LaunchPastRiddle(offered)
        Expect(not offered.DailyBonus and not offered.EnigmaQuestion, what .. ": an offer again after a restart")
        ExpectEqual(prize.stored(), prize.given, what .. ": the save after a restart")
        left, wanted = UnlimitedLeft(what .. ", restarted"), prize.length - (RealTime() - given)
        Expect(math.abs(left - wanted) <= 3, what .. ": " .. left .. " s of unlimited lives after a restart, not " .. wanted)
        Kill()
    end
end
