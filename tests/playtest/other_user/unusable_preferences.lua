-- Preferences that cannot be written or read keep the sound and music settings from being kept: in a data folder that
-- may not be written, and from a file that may not be read, the player is told so once a start, with the cause and the
-- place, and plays on with the save as it was. Run by other_user.sh as an ordinary user, whom file modes stop.
local PREFERENCES = "preferences.json"
local cases = {
    {what = "in a folder that may not be written", key = "device_error_settings_unwritable_msg",
     block = function() SetDataMode(".", "555") end, free = function() SetDataMode(".", "755") end},
    {what = "from a file that may not be read", key = "device_error_settings_unusable_file_msg",
     block = function() SetDataMode(PREFERENCES, "000") end, free = function() SetDataMode(PREFERENCES, "644") end},
}

PreparePlayer {level = 7}
Start()
WaitForStartup()
Quit()
for _, case in ipairs(cases) do
    case.block()
    AllowError("The preferences were not saved")
    Start()
    local confirm = ExpectFileTrouble(case.key, "/data", case.what, "Ready")
    Shot("settings_not_kept")
    Tap(confirm)
    WaitFor("MainLaunchScreen/Play")
    Wait(2)
    ExpectEqual(State().window, nil, "a second alert " .. case.what)
    ExpectEqual(Player().level, 7, "the level " .. case.what)
    Quit()
    case.free()
    Start()
    WaitForStartup()
    WaitFor("MainLaunchScreen/Play")
    Wait(2)
    ExpectEqual(State().window, nil, "an alert once the preferences may be used " .. case.what)
    Quit()
end
Expect(ReadData(PREFERENCES):find('"session_num"', 1, true), "the preferences written at the end")
