-- Two tasks at a time. A restart counts the tasks in their order, so a timed task that was under way may fall behind
-- the two that come before it. Its marker then opens the casebook, and its timer, which has ended meanwhile, ends the
-- task's wait as soon as the task is back in the casebook.
Substitute("Streaming/Scripts/s01c01_new/script.txt", [[
function CreateChapter(f) return f.Chapter(1, 1, "s01c01_title", Cast(f), {Place(f, APARTMENT)}, {}) end
function CreateInvestigation(f)
    return f.Investigation(2, {
        f.Mission(1, "s01c01_mission_1", {0}, {f.SimpleAction()}, 1),
        f.Mission(2, "s01c01_mission_2", {1}, {f.SimpleAction()}, 1),
        f.Mission(3, "s01c01_mission_3", {1}, {f.SimpleAction()}, 1),
        f.Mission(4, "s01c01_mission_4", {0}, {f.ActionWithTimer(120, "s01c01_mission_4")}, 1),
    })
end
function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({StudyRemarks(f)}) end
function PrepareLocation() GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}) end) end
function StartInvestigation() end
function ApplyMission1Action0() ActionCompleted() end
function ApplyMission2Action0() ActionCompleted() end
function ApplyMission3Action0() ActionCompleted() end
function ApplyMission4Action0Start() end
function ApplyMission4Action0TimeUp() Walk(RUVORA, "Talk_3") end
function ApplyMission4Action0Completed() ActionCompleted() end
]])
PreparePlayer {level = 5, lives = 5, stars = 5}
BeginChapterOne()

local function ruvora()
    for _, object in ipairs(SceneObjects()) do
        if object.path:match("^RuvoraPlace/Ruvora$") then return string.format("%.1f %.1f", object.x, object.y) end
    end
end

--- Taps the button of the casebook's entry at `place`, and waits until its step has played.
local function act(place)
    Tap("NotebookButton")
    WaitForWindow("Notebook")
    Wait(0.5)
    Tap(FindAll("NotebookWindow/ActionButton")[place])
    WaitUntilGone("NotebookWindow")
    FollowStoryUntilIdle()
end

LaunchIntoStudy()
ExpectEqual(Story().missions, {1, 4}, "the tasks at the start")
act(2)
act(1)
ExpectEqual(Story().missions, {4, 2, 3}, "the tasks with the timer running")

Kill()
MoveClock(10)
LaunchIntoStudy()
FollowStoryUntilIdle()
ExpectEqual(Story().missions, {2, 3}, "the tasks after the restart")
-- Its marker still stands, and a tap on it is taken for a look at the casebook.
Tap("mission_action_4_0")
WaitForWindow("Notebook")
Tap("NotebookWindow/Close")
WaitUntil(function() return not State().window end, "the casebook to close")
local before = ruvora()
MoveClock(200)
Wait(2)
act(1)
FollowStoryUntil(function() return ruvora() ~= before and State().idle end, "the end of the timer")
ExpectEqual(Story().missions, {3, 4}, "the tasks with the timed one back")
Tap("NotebookButton")
WaitForWindow("Notebook")
Wait(0.5)
ExpectEqual(FindAll("NotebookWindow/ActionButton")[2].text, Localize("mission_action_complete_btn_name"), "the timed task's button")
Tap(FindAll("NotebookWindow/ActionButton")[2])
WaitUntil(function() return Story().missions[2] == nil end, "the timed task to be done")
