-- The invitations back are refreshed every hour of real play on a run after the first, however far back the clock is
-- set in play: to 1970, as a phone whose clock battery has run down starts, or a year.
local kDay = 24 * 3600

--- The seconds since 1970 of a date as the save writes it.
local function unixSeconds(date)
    local y, m, d, hh, mm, ss = date:match("^(%d+)%-(%d+)%-(%d+)[ T](%d+):(%d+):(%d+)")
    y, m, d = tonumber(y), tonumber(m), tonumber(d)
    -- Days from the civil date, counting years from March so that a leap day ends its year.
    if m <= 2 then y = y - 1 end
    local era = math.floor(y / 400)
    local yearOfEra = y - era * 400
    local dayOfYear = math.floor((153 * ((m + 9) % 12) + 2) / 5) + d - 1
    local dayOfEra = yearOfEra * 365 + math.floor(yearOfEra / 4) - math.floor(yearOfEra / 100) + dayOfYear
    local days = era * 146097 + dayOfEra - 719468
    return days * kDay + tonumber(hh) * 3600 + tonumber(mm) * 60 + tonumber(ss)
end

local function refreshes()
    return #Filter(Events("notifications", "scheduled"), function(r) return r.id == 40013 end)
end

-- Both to noon, where the reminders keep to the phone's daytime, so that each refresh moves the last of them.
local cases = {
    {name = "the clock set to 1970", back = function() return unixSeconds(SaveTime(0)) - 12 * 3600 end},
    {name = "the clock set back a year", back = function() return 366 * kDay end},
}

for _, case in ipairs(cases) do
    MoveClockToNoon()
    PrepareQuietStudy {level = 5, lives = 5, notifyEnabled = true}
    LaunchIntoStudy()
    ExpectEqual(State().runType, "Return", "the run")
    MoveClock(-case.back())
    Wait(1)
    -- The phone's notifications are given again as its clock moves; the hourly refreshes are counted from here.
    local before = refreshes()
    -- Each count half a minute past a half hour, clear of when a refresh falls due.
    PassTime(30)
    for half = 1, 4 do
        PassTime(1800 - 1)
        Wait(1)
        ExpectEqual(refreshes() - before, math.floor(half / 2),
            case.name .. ": refreshes after " .. half * 30 .. " minutes of play")
    end
    Kill()
    RemoveData("")
end
