-- Something that is no file where the preferences belong keeps the sound and music settings from being saved: the
-- player is told so once a start, with the place, and plays on with the defaults; once it has been moved away, the
-- settings are kept again and nothing more is said.
local PREFERENCES = "preferences.json"
local function alertText()
    local confirm = WaitUntil(function() return FindTappable("UIAlertWindow/Ok") end, "the alert")
    return Text("UIAlertWindow"), confirm
end

PreparePlayer {level = 7}
WriteData(PREFERENCES .. "/blocked", "")
for start = 1, 2 do
    Start()
    local text, confirm = alertText()
    Expect(text:find(Localize("device_error_title"), 1, true), "the title of the alert at start " .. start)
    Expect(text:find(Localize("device_error_settings_not_kept_msg"):match("^[^{]*"), 1, true), "the words at start " .. start)
    Expect(text:find(PREFERENCES, 1, true), "the place at start " .. start)
    if start == 1 then Shot("settings_not_kept") end
    Tap(confirm)
    WaitFor("MainLaunchScreen/Play")
    Wait(2)
    ExpectEqual(State().window, nil, "a window after the alert at start " .. start)
    Quit()
end

RemoveData(PREFERENCES)
Start()
WaitForStartup()
WaitFor("MainLaunchScreen/Play")
Wait(2)
ExpectEqual(State().window, nil, "a window once the place is free")
Quit()
Expect(ReadData(PREFERENCES):find('"session_num"', 1, true), "the preferences written")
