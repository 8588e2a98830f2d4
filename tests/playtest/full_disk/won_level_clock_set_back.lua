-- A level won while the save's disk takes nothing more, and the phone's clock set back while the alert waits, left
-- there or put right, before the disk has room again and OK is tapped: the win is stored once, and the next life and
-- the timed task end when real time says, in play and after a restart.
local FILLER = "Internal/filler"
local kDay = 24 * 3600
local WON = "moves 20\ncolors 25 25 25 25 0 0\ncollect 3 Red Crystal\n" .. string.rep("\n. . . . . .", 6) .. "\n"

--- The wait for the fourth life as the lives panel shows it; 0 once it has come.
local function lifeLeft()
    if Player().lives > 3 then return 0 end
    return ShownSeconds(Find("LivesPanel").text)
end

local cases = {
    {name = "set back a day and put right 3 s later", back = kDay, on = kDay},
    {name = "set back ten minutes and left there", back = 600},
    {name = "set back a year and left there", back = 366 * kDay},
}

AllowError("FinishGame")
AllowError("No room left")
for _, case in ipairs(cases) do
    -- Each case begins from a save of its own.
    RemoveData("Internal/calverin.sqlite")
    MoveClockToNoon()
    PrepareWaitingStudy {lives = 3, livesRestore = SaveTime(290)}
    SetLevel(13, "level 13\n" .. WON)
    LaunchPastRiddle()
    StartTimedTask()
    local since, task, life = RealTime(), TaskLeft(), lifeLeft()
    local function expectWaits(what)
        local passed = RealTime() - since
        local left = TaskLeft()
        Expect(math.abs(left - (task - passed)) <= 3,
            case.name .. ", " .. what .. ": the task's time left is " .. left .. " s, not " .. task - passed)
        local lives, wait = Player().lives, lifeLeft()
        ExpectEqual(lives, passed < life - 2 and 3 or 4, case.name .. ", " .. what .. ": the lives")
        if lives == 3 then
            Expect(math.abs(wait - (life - passed)) <= 3,
                case.name .. ", " .. what .. ": the next life in " .. wait .. " s, not " .. life - passed)
        end
        ExpectSaveAgrees(case.name .. ", " .. what)
    end

    StartLevelFromStudy()
    FillData(FILLER)
    Expect(PlayBoard(), "the bot to win")
    WaitUntil(function() return State().window == "Alert" or TryTap("EndLevelPopupWindow/Skip") and false end,
        "the alert", 120)
    local confirm = ExpectFileTrouble("device_error_no_room_msg", "/Internal.", "for the won level", "Working")
    MoveClock(-case.back)
    Wait(3)
    if case.on then MoveClock(case.on) end
    Tap(confirm)
    confirm = ExpectFileTrouble("device_error_no_room_msg", "/Internal.", "while the disk is still full", "Working")
    ExpectEqual(SavedPlayer().level, 12, case.name .. ": the level in the save while it takes nothing")
    RemoveData(FILLER)
    Tap(confirm)
    WaitUntil(function() return not TryTap("EndLevelPopupWindow/Skip") and State().screen == "Location" end,
        "the location", 120)
    FollowStoryUntilIdle()
    ExpectEqual(Player().level, 13, case.name .. ": the level once the win is stored")
    expectWaits("once the win is stored")

    Kill()
    LaunchPastRiddle()
    ExpectEqual(Player().level, 13, case.name .. ": the level after a restart")
    expectWaits("after a restart")
    Kill()
end
