-- Damaged preferences cost nothing of the save: the game starts with the player's progress, and opens no second save
-- beside it, whatever the file holds.
local damages = {
    {"cut short", '{"use_internal": 1, "session_'},
    {"no record", '[1]'},
    {"empty", ''},
    {"binary", '\0\1\2\255'},
    {"a text for a number", '{"use_internal": "1"}'},
    {"a fraction for a number", '{"use_internal": {"float": "1"}}'},
    {"nothing for a number", '{"use_internal": null}'},
    {"a flag for a number", '{"use_internal": true}'},
    {"wrong types elsewhere", '{"use_internal": 1, "session_num": "many", "sound": "loud", "music": {"float": "x"}}'},
    {"the other folder", '{"use_internal": 0}'},
}
PreparePlayer {level = 7, cash = 1234}
Start()
WaitForStartup()
Quit()
for _, damage in ipairs(damages) do
    local what, text = damage[1], damage[2]
    WriteData("preferences.json", text)
    Start()
    WaitForStartup()
    WaitFor("MainLaunchScreen/Play")
    ExpectEqual({State().application, Player().level, Player().coins}, {"Ready", 7, 1234}, "the start with " .. what)
    ExpectEqual(ReadData("calverin.sqlite"), nil, "a save in the data folder after " .. what)
    Quit()
end

-- The count of sessions and the time of the first, out of their range: a count below none is none, one at the largest
-- stays there, and the minutes since the first session are never fewer than none nor more than a count holds.
local function last(event, field)
    local records = Events("analytics", event)
    return records[#records] and records[#records].params[field]
end
local counts = {
    {'"session_num": 2147483647', 2147483647, nil},
    {'"session_num": -5', 1, nil},
    {'"session_num": 1, "first_session_time_m": -2147483648', 2, 2147483647},
    {'"session_num": 1, "first_session_time_m": 2147483647', 2, 0},
}
Start()
local secondSessions = #Events("analytics", "SecondSession")
Quit()
for _, count in ipairs(counts) do
    local stored, session, returnTime = count[1], count[2], count[3]
    WriteData("preferences.json", '{"use_internal": 1, ' .. stored .. '}')
    Start()
    WaitForStartup()
    ExpectEqual({last("Session", "num"), ReadData("preferences.json"):match('"session_num":(-?%d+)')},
        {session, tostring(session)}, "the session counted after " .. stored)
    ExpectEqual(#Events("analytics", "SecondSession") > secondSessions and last("SecondSession", "returnTime") or nil,
        returnTime, "the minutes since the first session after " .. stored)
    secondSessions = #Events("analytics", "SecondSession")
    Quit()
end
ExpectEqual(SavedPlayer().level, 7, "the saved level")
Expect(ReadData("preferences.json"):find('"use_internal":1', 1, true), "the choice of folder to be written again")
