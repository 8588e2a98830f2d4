-- A session begins with each start, and with each return after more than half an hour.
local function reported(name) return Containing(Map(Journal("analytics"), Show), '"' .. name .. '"') end

Start()
WaitForStartup()
for _, name in ipairs {"Session", "SystemInfo", "GraphicsInfo", "AndroidDevice", "Performance"} do
    ExpectEqual(#reported(name), 1, name .. " events")
end

StayAway(1800)
ExpectEqual({State().session, State().runType}, {1, "First"}, "the session after exactly half an hour")
StayAway(1801)
ExpectEqual({State().session, State().runType}, {2, "Return"}, "the session after more")
ExpectEqual(#Containing(reported("SecondSession"), "= 60"), 1, "second sessions an hour after the first")

Kill()
Start()
ExpectEqual(State().session, 3, "the session after a kill")
ExpectEqual({#reported("Session"), #reported("SecondSession"), #reported("SystemInfo")}, {3, 1, 1}, "events")

-- A second session with the clock set back since the first counts no time, never less.
Kill()
RemoveData("preferences.json")
Start()
WaitForStartup()
Kill()
MoveClock(-7200)
Start()
WaitForStartup()
local second = reported("SecondSession")
ExpectEqual(#Containing(second, "returnTime = 0}"), 1, "a second session with the clock two hours back: " .. Show(second))
