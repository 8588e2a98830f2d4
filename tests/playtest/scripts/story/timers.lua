-- Timed tasks run on across restarts, end whether the clock jumps while the game runs or while it is away, take no
-- longer when the clock is put back, and a bought speed-up ends one at once, for good and for one payment. The bar of
-- a task's marker is drawn while its timer runs, also across a restart and a clock set back and put right; it fades
-- out as the time is up, however that comes, and stays gone across a restart, a clock set back and once done.
-- The first chapter has the pictures of the timer windows, and the study has the points of the markers of tasks 4 and 7.
Substitute("Streaming/Scripts/s01c01_new/script.txt", [[
function CreateChapter(f) return f.Chapter(1, 1, "s01c01_title", Cast(f), {Place(f, APARTMENT)}, {}) end
function CreateInvestigation(f)
    return f.Investigation(1, {
        f.Mission(4, "s01c01_mission_4", {0}, {f.ActionWithTimer(600, "s01c01_mission_4")}, 1),
        f.Mission(7, "s01c01_mission_7", {4}, {f.ActionWithTimer(300, "s01c01_mission_7")}, 1),
        f.Mission(5, "s01c01_mission_5", {7}, {f.ActionWithTimer(60, "s01c01_mission_5")}, 1),
    })
end
function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({StudyRemarks(f)}) end
function PrepareLocation() GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}) end) end
function StartInvestigation() end
function ApplyMission4Action0Start() Walk(RUVORA, "Talk_2") end
function ApplyMission4Action0TimeUp() Walk(RUVORA, "Talk_3") end
function ApplyMission4Action0Completed() ActionCompleted() end
function ApplyMission7Action0Start() end
function ApplyMission7Action0TimeUp() Walk(RUVORA, "Talk_2") end
function ApplyMission7Action0Completed() ActionCompleted() end
function ApplyMission5Action0Start() end
function ApplyMission5Action0TimeUp() Walk(RUVORA, "Talk_3") end
-- A change to the place where the story already is only plays.
function ApplyMission5Action0Completed() ChangeLocation(APARTMENT) ActionCompleted() end
]])
PreparePlayer {level = 5, lives = 5, stars = 3, cash = 2000}
BeginChapterOne()

local function savedNumber(key) return tonumber(Sql("SELECT value FROM player_param WHERE key = '" .. key .. "'")) end
local function savedSpeedUp(mission)
    return Sql("SELECT speedUp FROM investigation_active_missions WHERE num = " .. mission)
end

--- Where the assistant stands, to a tenth of a unit.
local function ruvora()
    for _, object in ipairs(SceneObjects()) do
        if object.path:match("^RuvoraPlace/Ruvora$") then return string.format("%.1f %.1f", object.x, object.y) end
    end
end

--- The sprites of the bar of a task's marker (the first task's by default) that draw, each as "name at alpha".
local function barDrawn(mission)
    local drawn = {}
    local bar = "^mission_action_" .. (mission or 4) .. "_0/Body/Bar/(.+)"
    for _, object in ipairs(SceneObjects()) do
        local name = object.path:match(bar)
        if name and (object.alpha or 0) > 0 then table.insert(drawn, string.format("%s at %.2f", name, object.alpha)) end
    end
    return drawn
end

--- The seconds that the casebook shows as left, or nil when it shows no running timer.
local function secondsLeft()
    Tap("NotebookButton")
    WaitForWindow("Notebook")
    Wait(0.5)
    local left
    for _, text in ipairs(Texts()) do
        left = left or TimerSeconds(text)
    end
    Tap("NotebookWindow/Close")
    WaitUntil(function() return not State().window end, "the casebook to close")
    return left
end

local function expectLeft(low, high, what)
    local left = secondsLeft()
    Expect(left and left >= low and left <= high, what .. ": " .. Show(left) .. " s left, not " .. low .. " to " .. high)
end

local function startTask(mission)
    Tap("NotebookButton")
    Tap("NotebookWindow/ActionButton")
    WaitUntilGone("NotebookWindow")
    FollowStoryUntilIdle()
    ExpectEqual(Story().missions, {mission}, "the task under way")
end

local function restart(awaySeconds)
    Kill()
    MoveClock(awaySeconds)
    LaunchIntoStudy()
    FollowStoryUntilIdle()
end

--- The casebook's button takes the result of a task whose timer has ended.
local function finishTask(label)
    Tap("NotebookButton")
    WaitFor("NotebookWindow/ActionButton/=" .. Localize("mission_action_complete_btn_name"))
    Tap("NotebookWindow/ActionButton")
    WaitUntilGone("NotebookWindow")
    FollowStoryUntilIdle()
end

LaunchIntoStudy()
local entrance = ruvora()

-- The first task's timer of ten minutes goes on counting while the game runs and while it is away.
startTask(4)
local talk2 = ruvora()
Expect(talk2 ~= entrance, "the assistant to walk as the timer starts")
Expect(FindTappable("mission_action_4_0"), "the marker of the running timer")
ExpectEqual(savedNumber("stars"), 2, "the stars after the start")
MoveClock(240)
Wait(1)
ExpectEqual(barDrawn(), {"Track at 1.00", "Sand at 1.00"}, "the bar of the running timer")
expectLeft(355, 360, "after four minutes")
restart(120)
expectLeft(220, 240, "after two more minutes away")
ExpectEqual({savedNumber("stars"), Player().stars, ruvora()}, {2, 2, talk2}, "the stars and the scene after the restart")

-- A jump of the clock while the game runs ends the timer.
MoveClock(600)
Wait(0.3)
ExpectEqual(barDrawn(), {}, "the bar drawn just after its fade at the end of the timer")
FollowStoryUntil(function() return ruvora() ~= talk2 and State().idle end, "the end of the timer")
local talk3 = ruvora()
Shot("timer_ended")
MoveClock(-3600)
Wait(0.5)
ExpectEqual(barDrawn(), {}, "the bar of the ended timer with the clock set back")
MoveClock(3600)
Wait(0.5)
ExpectEqual(barDrawn(), {}, "the bar of the ended timer with the clock put right")
restart(5)
ExpectEqual(ruvora(), talk3, "the scene after a timer that ended, restarted")
ExpectEqual(barDrawn(), {}, "the bar of the ended timer, restarted")
Tap("mission_action_4_0")
FollowStoryUntil(function() return Story().missions[1] == 7 end, "the next task")
FollowStoryUntilIdle()
Expect(not FindTappable("mission_action_4_0"), "the marker of the finished task to take no taps")
ExpectEqual(barDrawn(), {}, "the bar drawn beside the finished task's pin")

-- The second task's timer, restored by a restart, is hurried with coins: it ends at once, and stays ended across a
-- restart.
startTask(7)
ExpectEqual(ruvora(), talk3, "the scene after the second start")
restart(50)
ExpectEqual(barDrawn(7), {"Track at 1.00", "Sand at 1.00"}, "the bar of the running timer, restarted")
MoveClock(-600)
Wait(1)
ExpectEqual(barDrawn(7), {"Track at 1.00", "Sand at 1.00"}, "the bar of the running timer with the clock set back")
MoveClock(600)
MoveClock(50)
Wait(1)
ExpectEqual(barDrawn(7), {"Track at 1.00", "Sand at 1.00"}, "the bar of the running timer with the clock put right")
local coins = savedNumber("cash")
Tap("mission_action_7_0")
WaitForWindow("ActionTimerComplete")
Tap("ActionTimerCompleteWindow/Buy")
FollowStoryUntil(function() return ruvora() == talk2 and State().idle and not State().window end, "the timer to end")
ExpectEqual(barDrawn(7), {}, "the bar of the hurried timer")
local purchases = Events("analytics", "ProductPurchase")
ExpectEqual(#purchases, 1, "one purchase")
local price = purchases[1].params.price
Expect(price > 10 and price < 1000, "a price below the full one after a third of the time: " .. price)
ExpectEqual({savedNumber("cash"), Player().coins, savedSpeedUp(7)}, {coins - price, coins - price, "1"}, "the payment")
restart(5)
ExpectEqual({ruvora(), savedNumber("cash"), savedNumber("stars")}, {talk2, coins - price, 1}, "the hurried task, restarted")
ExpectEqual(barDrawn(7), {}, "the bar of the hurried timer, restarted")
finishTask()
ExpectEqual(Story().missions, {5}, "the task after the hurried one")

-- The third task's timer takes no longer when the clock is put back, and it ends while the game is away; its end
-- plays at the next start.
startTask(5)
ExpectEqual(savedNumber("stars"), 0, "the stars after the third start")
restart(-1800)
expectLeft(45, 60, "with the clock put back half an hour")
restart(1800 + 61)
FollowStoryUntil(function() return ruvora() == talk3 and State().idle end, "the end that came while away")
restart(5)
ExpectEqual({ruvora(), savedNumber("stars"), savedNumber("cash")}, {talk3, 0, coins - price}, "the ended task, restarted")
finishTask()
ExpectEqual(Story().progress, 100, "every task done")
ExpectEqual(#Events("analytics", "ProductPurchase"), 1, "one purchase in all")
