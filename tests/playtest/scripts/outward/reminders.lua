-- The reminders that the game schedules: the lives, a timed task and fourteen invitations back; each is cancelled when it
-- is no longer wanted.
local function scheduledIds()
    local ids = {}
    for _, record in ipairs(Events("notifications", "scheduled")) do ids[record.id] = record end
    return ids
end
local function cancelled(id) return #Filter(Events("notifications", "cancelled"), function(r) return r.id == id end) end

PrepareQuietStudy({level = 5, lives = 3, livesRestore = SaveTime(100), notifyEnabled = true, cash = 2000, stars = 1}, 1, 600)
LaunchIntoStudy()
local ids = scheduledIds()
-- Two of five lives are missing: 100 s to the first, and 300 s for each further one.
Expect(ids[1] and math.abs(ids[1].due - ids[1].time - 400 * 1000) <= 1000, "the lives reminder when the last life is back")
-- A run after the first counts the invitations from now on.
ExpectEqual(State().runType, "Return", "the run")
for i = 0, 13 do
    local reminder = ids[40000 + i]
    Expect(reminder and reminder.profile == "reminders" and reminder.userData.notification_layout == "true", "reminder " .. i)
end
ExpectEqual({ids[1].badge, ids[40000].badge, ids[40001].badge}, {1, -1, 2}, "the badges, in the order of firing")

Tap("LivesPanel/Counter/Area")
Tap("LivesWindow/Refill")
WaitUntil(function() return cancelled(1) == 1 end, "the lives reminder to be cancelled")
Tap("LivesWindow/Close")
WaitUntilGone("LivesWindow")

-- A timed task: its reminder fires when the task is done.
Tap("NotebookButton")
Tap("NotebookWindow/ActionButton")
local reminder = WaitUntil(function() return scheduledIds()[20001] end, "the reminder of the timed task")
Expect(math.abs(reminder.due - reminder.time - 600 * 1000) <= 1000, "the reminder when the task is done")
WaitUntilGone("NotebookWindow")

-- On a run after the first, the invitations back are counted again from the moment of each hourly refresh.
-- The hour is one of real time, in the background: the refresh counts down by the game's clock. A person setting the
-- phone's clock on would not be the hour passing but a move of the clock, at which the game gives the phone every
-- notification again at once; clock/reminders_after_set_back plays the refreshes after such a move.
local refreshes = #Filter(Events("notifications", "scheduled"), function(r) return r.id == 40013 end)
StayAway(1800)
Wait(1)
ExpectEqual(#Filter(Events("notifications", "scheduled"), function(r) return r.id == 40013 end), refreshes, "refreshes within the hour")
StayAway(1801)
Wait(1)
local latest = Filter(Events("notifications", "scheduled"), function(r) return r.id == 40013 end)
ExpectEqual(#latest, refreshes + 1, "refreshes after the hour")
