-- The clock moved while the game loads, before the save is open, as a phone puts its clock right just after it boots:
-- the start tells of no failure, and every wait goes on from its stored moment, by real time where the clock went back
-- and that much sooner where it went on, in play and in the save alike.
local kDay = 24 * 3600

local cases = {
    {name = "set back ten minutes", move = -600},
    {name = "set back a day", move = -kDay},
    {name = "put on two minutes", move = 120},
}

for _, case in ipairs(cases) do
    MoveClockToNoon()
    local player = RiddlePlayer(SaveTime(-60))
    player.lives, player.livesRestore = 3, SaveTime(290)
    local task, life = BeginTimedTask(player)
    local since = RealTime()
    Kill()

    local offered = {}
    local function opened() return #Containing(LogLines(), "connection is established") end
    local before = opened()
    Expect(before > 0, "the log to tell when the save is open")
    LaunchPastRiddle(offered, function()
        ExpectEqual(opened(), before, case.name .. ": the saves opened before the clock moves")
        MoveClock(case.move)
    end)
    -- What each wait has lost since it was read: the real time, and the clock's move where it went on.
    local function spent() return RealTime() - since + math.max(case.move, 0) end
    ExpectEqual(Player().lives, 3, case.name .. ": the lives")
    ExpectSaveAgrees(case.name)
    Expect(not offered.EnigmaQuestion and RiddleWait() > 22 * 3600, case.name .. ": the riddle's period still runs")
    local left = TaskLeft()
    Expect(math.abs(left - (task - spent())) <= 3,
        case.name .. ": the task's time left is " .. left .. " s, not about " .. task - spent() .. " s")
    local due = SecondsUntilSaved("livesRestore")
    Expect(math.abs(due - (life - spent())) <= 2,
        case.name .. ": the next life is due in " .. due .. " s by the save, not about " .. life - spent() .. " s")

    ExpectNextLifeAt(due, 3, case.name)
    Kill()
    RemoveData("")
end
