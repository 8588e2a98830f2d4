-- Every control of the settings: the switches last across a restart, reminders are scheduled and cancelled, the club is
-- joined and left, the links open, and the community page keeps three places however often it is shown.
local function saved(key) return Sql("SELECT value FROM player_param WHERE key = '" .. key .. "'") end
local function struck(switch) return Find("SettingsWindow/SettingsPage/" .. switch .. "Switch/Strike") ~= nil end
local function opened() return Map(Events("links", "opened"), function(r) return r.url end) end
local function openSettings()
    Tap("LocationSettingsButton")
    WaitForWindow("Settings")
end
local function openCommunity()
    Tap("SettingsWindow/CommunityTab")
    WaitFor("SettingsWindow/CommunityPage/List/CommunityRenderer")
    Wait(0.3)
end
local function close()
    Tap("SettingsWindow/Close")
    WaitUntilGone("SettingsWindow")
end

PrepareQuietStudy {level = 5, notifyEnabled = false}
LaunchIntoStudy()
openSettings()
Shot("settings")
ExpectEqual({struck("Sound"), struck("Music"), struck("Reminders")}, {false, false, true}, "the switches at first")
Expect(Text("SettingsWindow/SettingsPage/Version"):find("1.0", 1, true), "the version")

Tap("SettingsWindow/SettingsPage/SoundSwitch/Sound")
Tap("SettingsWindow/SettingsPage/MusicSwitch/Music")
WaitUntil(function() return struck("Sound") and struck("Music") end, "sound and music to be off")

-- Reminders on: the service is switched on and the reminders held back are scheduled; off: the service is switched off.
local scheduled, switches = #Events("notifications", "scheduled"), #Events("notifications", "switched")
Tap("SettingsWindow/SettingsPage/RemindersSwitch/Reminders")
WaitUntil(function() return saved("notifyEnabled") == "True" and not struck("Reminders") end, "reminders on")
Expect(#Events("notifications", "scheduled") >= scheduled + 14, "the reminders to be scheduled")
ExpectEqual(#Events("analytics", "push_notification_enable"), 1, "the analytics of switching reminders on")
Tap("SettingsWindow/SettingsPage/RemindersSwitch/Reminders")
WaitUntil(function() return saved("notifyEnabled") == "False" and struck("Reminders") end, "reminders off")
local switched = Map(Events("notifications", "switched"), function(r) return r.enabled end)
ExpectEqual({table.unpack(switched, switches + 1)}, {true, false}, "the service's switch")

-- The club: in, then out.
local motivation = Text("SettingsWindow/SettingsPage/Club/Motivation")
Tap("SettingsWindow/SettingsPage/Club/Connect")
WaitFor("SettingsWindow/SettingsPage/Club/Connect/SignOut")
WaitFor("SettingsWindow/SettingsPage/Club/Connect")
Shot("signed_in")
Expect(Text("SettingsWindow/SettingsPage/Club/Motivation") ~= motivation, "the motivation of a member")
ExpectEqual({#Events("social_login", "loggedIn"), #Events("analytics", "user_signup")}, {1, 1}, "the log-in")
Tap("SettingsWindow/SettingsPage/Club/Connect")
WaitFor("SettingsWindow/SettingsPage/Club/Connect/SignIn")
ExpectEqual({#Events("social_login", "loggedOut"), Text("SettingsWindow/SettingsPage/Club/Motivation")}, {1, motivation}, "the log-out")
-- A network that refuses: an alert, and the button may be tapped again.
SetServiceMode("social_login", "Refuse")
ExpectError("Can't login to Facebook")
Tap("SettingsWindow/SettingsPage/Club/Connect")
WaitForWindow("Alert")
Shot("sign_in_refused")
Tap("UIAlertWindow/Ok")
WaitForWindow("Settings")
Expect(FindTappable("SettingsWindow/SettingsPage/Club/Connect/SignIn"), "the sign-in to be offered again")
SetServiceMode("social_login", "Answer")

Tap("SettingsWindow/SettingsPage/Support")
Tap("SettingsWindow/SettingsPage/Rate")
WaitUntil(function() return #opened() == 2 end, "the links")
ExpectEqual(opened(), {"https://example.org/calverin/support", "https://example.org/calverin/store"}, "the links opened")

openCommunity()
Shot("community")
ExpectEqual(#FindAll("SettingsWindow/CommunityPage/List/EmptyCommunityPlate"), 1, "the empty places")
Tap(FindAll("SettingsWindow/CommunityPage/List/CommunityRenderer/Visit")[1])
WaitUntil(function() return #opened() == 3 end, "the club's page")
ExpectEqual(opened()[3], "https://example.org/calverin/club", "the community link")
close()
openSettings()
openCommunity()
ExpectEqual(#FindAll("SettingsWindow/CommunityPage/List/EmptyCommunityPlate"), 1, "the empty places at the second opening")
close()

-- The sound and music stay off, and the club stays joined, after a restart.
openSettings()
Tap("SettingsWindow/SettingsTab")
Tap("SettingsWindow/SettingsPage/Club/Connect")
WaitFor("SettingsWindow/SettingsPage/Club/Connect/SignOut")
close()
Kill()
LaunchIntoStudy()
openSettings()
ExpectEqual({struck("Sound"), struck("Music"), struck("Reminders")}, {true, true, true}, "the switches after a restart")
Expect(Find("SettingsWindow/SettingsPage/Club/Connect/SignOut"), "the club joined after a restart")
close()
