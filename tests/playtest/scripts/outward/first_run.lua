-- A new player is invited back on the first run's schedule, counted from the moment the profile was made; once the
-- player has been away long enough for a returning run, those reminders are cancelled and the common ones take over.
local function ids(event)
    local found = {}
    for _, record in ipairs(Events("notifications", event)) do found[record.id] = true end
    return found
end

PrepareQuietStudy {}
Sql("DELETE FROM player_param")
LaunchIntoStudy()
ExpectEqual(State().runType, "First", "the run")
local scheduled = ids("scheduled")
for i = 0, 13 do Expect(scheduled[30000 + i] and not scheduled[40000 + i], "the first run's reminder " .. i) end

StayAway(1801)
WaitUntil(function() return ids("cancelled")[30013] end, "the first run's reminders to be cancelled")
ExpectEqual(State().runType, "Return", "the run after a long absence")
scheduled = ids("scheduled")
local cancelled = ids("cancelled")
for i = 0, 13 do Expect(cancelled[30000 + i] and scheduled[40000 + i], "reminder " .. i .. " on the common schedule") end
