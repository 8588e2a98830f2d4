-- The clock set back in play and put right a few seconds later, or set back and then put on a little further, gives
-- nothing: the next life and the timed task end at their stored moments, in play and after a restart, however often the
-- player does it.

local function relaunch()
    Kill()
    LaunchPastRiddle()
end

--- Seconds by the frames that pass, which is real time in the headless game.
local function Elapsed(from) return (Frame() - from) / FRAMES_A_SECOND end

local cases = {
    -- Five times over, as a player who has found a trick tries it again.
    {name = "ten minutes back, put right 3 s later", back = 600, on = 600, times = 5, gained = 0},
    {name = "a day back, put right 3 s later", back = 86400, on = 86400, times = 5, gained = 0},
    -- A net minute on, which the waits count.
    {name = "five minutes back, then six on", back = 300, on = 360, times = 1, gained = 60},
    -- Nothing on: a clock that ran back with the phone's would leave the waits ten and five minutes longer.
    {name = "ten minutes back and left there", back = 600, on = 0, times = 1, gained = 0},
    {name = "ten minutes back, then five on, twice", back = 600, on = 300, times = 2, gained = 0},
    -- Each time on by more than it went back, but only past where the game's clock had got to.
    {name = "a minute back, then two on, three times", back = 60, on = 120, times = 3, gained = 180},
}

for _, case in ipairs(cases) do
    MoveClockToNoon()
    local task, life = BeginTimedTask {lives = 3, livesRestore = SaveTime(290)}
    local frame = Frame()
    for _ = 1, case.times do
        MoveClock(-case.back)
        Wait(3)
        MoveClock(case.on)
        Wait(1)
    end
    local net = case.gained
    ExpectEqual(Player().lives, 3, case.name .. ": the lives in play")
    ExpectSaveAgrees(case.name)
    local left = TaskLeft()
    local expected = task - net - Elapsed(frame)
    Expect(math.abs(left - expected) <= 3,
        case.name .. ": the task's time left in play is " .. left .. " s, not about " .. expected .. " s")
    -- The life comes at its moment: what it had, less what has passed and what the clock was put on.
    local due = life - net - Elapsed(frame)
    Expect(math.abs(SecondsUntilSaved("livesRestore") - due) <= 2, case.name .. ": the next life's moment in the save")
    relaunch()
    ExpectEqual(Player().lives, 3, case.name .. ": the lives after a restart")
    local restarted = TaskLeft()
    Expect(restarted <= left and left - restarted <= 30,
        case.name .. ": the task's time left after a restart is " .. restarted .. " s, after " .. left .. " s in play")
    ExpectNextLifeAt(due - (left - restarted), 3, case.name)
    Kill()
    RemoveData("")
end
