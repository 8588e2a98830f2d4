-- The phone shows its notifications by its own clock, so the invitations back keep to 9:00 to 21:00 of the phone's
-- day however far the game's clock is ahead of it: set back six or nine hours in play, or twelve and restarted. The
-- notification that the lives are full is given again as the clock moves, due when they are.
local function secondsOfDay(text)
    local h, m, s = text:match("(%d+):(%d+):(%d+)$")
    return tonumber(h) * 3600 + tonumber(m) * 60 + tonumber(s)
end

local cases = {
    {name = "set back six hours in play", back = 6 * 3600},
    {name = "set back nine hours in play", back = 9 * 3600},
    {name = "set back twelve hours, then restarted", back = 12 * 3600, restart = true},
}

for _, case in ipairs(cases) do
    MoveClockToNoon()
    PrepareQuietStudy {level = 5, lives = 4, livesRestore = SaveTime(240), notifyEnabled = true}
    local began = RealTime()
    LaunchIntoStudy()
    ExpectEqual(State().runType, "Return", case.name .. ": the run")
    MoveClock(-case.back)
    Wait(2)
    if case.restart then
        Kill()
        LaunchPastRiddle()
    end
    local scheduled = ScheduledNotifications()
    local full = 240 - (RealTime() - began)
    Expect(scheduled["1"] and math.abs(scheduled["1"] - full) <= 5,
        case.name .. ": the lives full in " .. tostring(scheduled["1"]) .. " s on the phone, not in about " .. full .. " s")
    local outside, count = {}, 0
    for i = 0, 13 do
        local seconds = scheduled[tostring(40000 + i)]
        if seconds then
            count = count + 1
            local at = PhoneTime(seconds)
            -- The phone counts whole seconds, down.
            if secondsOfDay(at) < 9 * 3600 - 1 or secondsOfDay(at) > 21 * 3600 then
                outside[#outside + 1] = i .. "@" .. at:match("%d+:%d+"):sub(1, 5)
            end
        end
    end
    ExpectEqual(count, 14, case.name .. ": the invitations back")
    ExpectEqual(table.concat(outside, " "), "", case.name .. ": the invitations outside 9:00 to 21:00 on the phone")
    Kill()
    RemoveData("")
end
