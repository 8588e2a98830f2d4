-- Reminders whose time passes while the game is away are let go of: when the lives come back, the badges are counted
-- again over those still to come, and the timed task's reminder, already due, is not handed over again.
local function scheduled(id) return Filter(Events("notifications", "scheduled"), function(r) return r.id == id end) end
local function last(list) return list[#list] end

PrepareQuietStudy({level = 5, lives = 4, livesRestore = SaveTime(40), notifyEnabled = true, stars = 1}, 1, 60)
LaunchIntoStudy()
Tap("NotebookButton")
Tap("NotebookWindow/ActionButton")
WaitUntil(function() return scheduled(20001)[1] end, "the reminder of the timed task")
WaitUntilGone("NotebookWindow")
ExpectEqual({last(scheduled(1)).badge, last(scheduled(20001)).badge}, {1, 2}, "the badges of the lives and the task")

StayAway(120)
Wait(2)
ExpectEqual({Player().lives, #scheduled(20001)}, {5, 1}, "the lives and the task's reminders after the absence")
ExpectEqual(last(scheduled(40001)).badge, 1, "the badge of the first invitation back")
