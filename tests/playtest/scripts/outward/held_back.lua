-- Reminders held back while the service is off are scheduled when start-up switches it on; one held back while the player
-- had reminders off, and scheduled once they are on, is cancelled in the service when it is no longer wanted.
local function saved(key) return Sql("SELECT value FROM player_param WHERE key = '" .. key .. "'") end
local function scheduled(id) return #Filter(Events("notifications", "scheduled"), function(r) return r.id == id end) end
local function cancelled(id) return #Filter(Events("notifications", "cancelled"), function(r) return r.id == id end) end

-- The service was left off by an earlier run, and the player wants reminders.
WriteData("Services/notifications.json", '{"enabled": false}')
PrepareQuietStudy {level = 5, lives = 5, notifyEnabled = true}
LaunchIntoStudy()
WaitUntil(function() return scheduled(40013) > 0 end, "the reminders held back to be scheduled")
ExpectEqual(Events("notifications", "switched")[1].enabled, true, "the service switched on")

-- Reminders off: the lives reminder is held back; on: it is scheduled; lives refilled: it is cancelled in the service.
Kill()
SetPlayer("notifyEnabled", false)
SetPlayer("lives", 3)
SetPlayer("livesRestore", SaveTime(100))
SetPlayer("cash", 2000)
LaunchIntoStudy()
local before = scheduled(1)
Tap("LocationSettingsButton")
Tap("SettingsWindow/SettingsPage/RemindersSwitch/Reminders")
WaitUntil(function() return saved("notifyEnabled") == "True" and scheduled(1) > before end, "the lives reminder to be scheduled")
Tap("SettingsWindow/Close")
WaitUntilGone("SettingsWindow")
Tap("LivesPanel/Counter/Area")
Tap("LivesWindow/Refill")
WaitUntil(function() return cancelled(1) > 0 end, "the lives reminder to be cancelled in the service")
