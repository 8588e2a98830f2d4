-- Without the system's permission the reminders switch asks for it: "later" leaves them off, a refusal in the system's
-- settings keeps the window open, and a permission given there switches them on.
local function saved(key) return Sql("SELECT value FROM player_param WHERE key = '" .. key .. "'") end
local function answers() return Map(Events("analytics", "NotificationEnableAnswer"), function(r) return r.params.yes end) end
local function askForReminders()
    Tap("SettingsWindow/SettingsPage/RemindersSwitch/Reminders")
    WaitForWindow("EnableNotify")
end

WriteData("Services/notifications.json", '{"allowed": false}')
PrepareQuietStudy {level = 5, notifyEnabled = false}
LaunchIntoStudy()
Tap("LocationSettingsButton")
WaitForWindow("Settings")
askForReminders()
Shot("enable_notify")
Tap("EnableNotifyWindow/Later")
WaitForWindow("Settings")
ExpectEqual({saved("notifyEnabled"), answers()}, {"False", {false}}, "the switch after later")

SetServiceMode("notifications", "Refuse")
askForReminders()
Tap("EnableNotifyWindow/Enable")
WaitUntil(function() return #Events("notifications", "openedSystemSettings") == 1 end, "the system's settings")
WaitUntil(function() return State().window == "EnableNotify" and FindTappable("EnableNotifyWindow/Enable") end, "the way back")
Wait(0.5)
ExpectEqual({saved("notifyEnabled"), State().window}, {"False", "EnableNotify"}, "the switch and window after a refusal")

SetServiceMode("notifications", "Answer")
local scheduled = #Events("notifications", "scheduled")
Tap("EnableNotifyWindow/Enable")
WaitForWindow("Settings")
WaitUntil(function() return saved("notifyEnabled") == "True" end, "the switch to be stored")
ExpectEqual(answers(), {false, true, true}, "the answers sent")
Expect(not Find("SettingsWindow/SettingsPage/RemindersSwitch/Strike"), "the switch shown on")
Expect(#Events("notifications", "scheduled") >= scheduled + 14, "the reminders held back to be scheduled")
Tap("SettingsWindow/Close")
WaitUntilGone("SettingsWindow")
