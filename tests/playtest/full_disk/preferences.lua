-- Preferences on a full disk keep the sound and music settings from being kept: the player is told so once, with the
-- cause and the place, at the start and when a switch is changed in play, and plays on with the save as it was; once
-- there is room, a change is kept at once and survives a kill.
local FILLER = "filler"
local function openSettings()
    Tap("LocationSettingsButton")
    WaitForWindow("Settings")
end
local function struck(switch) return Find("SettingsWindow/SettingsPage/" .. switch .. "Switch/Strike") ~= nil end
local function flip(switch) Tap("SettingsWindow/SettingsPage/" .. switch .. "Switch/" .. switch) end

PrepareQuietStudy {level = 7}
LaunchIntoStudy()
Quit()
AllowError("No room left")
FillData(FILLER)
Start()
local confirm = ExpectFileTrouble("device_error_settings_no_room_msg", "/data", "at the start", "Ready")
Shot("settings_not_kept")
Tap(confirm)
WaitFor("MainLaunchScreen/Play")
Wait(2)
ExpectEqual(State().window, nil, "a second alert at the start")
ExpectEqual(Player().level, 7, "the level on a full disk")
ExpectEqual(SavedPlayer().level, 7, "the level in the save on a full disk")
Kill()

-- Room while the game starts, none once it plays: the first change of a switch tells it, the next does not.
RemoveData(FILLER)
LaunchIntoStudy()
FillData(FILLER)
openSettings()
flip("Sound")
confirm = ExpectFileTrouble("device_error_settings_no_room_msg", "/data", "in play", "Working")
Tap(confirm)
WaitUntil(function() return State().window == "Settings" end, "the settings after the alert")
flip("Music")
Wait(2)
ExpectEqual(State().window, "Settings", "the window after a second change on a full disk")
RemoveData(FILLER)
flip("Sound")
Wait(1)
ExpectEqual(State().window, "Settings", "the window after a change once there is room")
Kill()
LaunchIntoStudy()
openSettings()
ExpectEqual({struck("Sound"), struck("Music")}, {false, true}, "the switches kept through a kill")
