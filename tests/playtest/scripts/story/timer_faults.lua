-- A timed task whose scripts for the end of its timer and for its result fail: each step ends with its error and gives
-- the screen back, a restart rebuilds the scene that live play left, and once the scripts are put right the task can be
-- finished.
local function story(timeUp, completed)
    return [[
function CreateChapter(f) return f.Chapter(1, 0, "s01c00_title", Cast(f), {Place(f, APARTMENT)}, {}) end
function CreateInvestigation(f)
    return f.Investigation(1, {f.Mission(1, "s01c00_mission_1", {0}, {f.ActionWithTimer(60, "s01c00_mission_1")}, 1)})
end
function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({StudyRemarks(f)}) end
function PrepareLocation() GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}) end) end
function StartInvestigation() end
function ApplyMission1Action0Start() end
function ApplyMission1Action0TimeUp() ]] .. timeUp .. [[ end
function ApplyMission1Action0Completed() ]] .. completed .. [[ end
]]
end
local SCRIPT = "Streaming/Scripts/s01c00_new/script.txt"

local function finishButton() return "NotebookWindow/ActionButton/=" .. Localize("mission_action_complete_btn_name") end

--- The step has ended when the screen's own controls are back.
local function waitForTheScreen(what)
    WaitUntil(function() return State().idle and FindTappable("NotebookButton") and not State().window end, what)
end

local BROKEN_END = "Hide(RUVORA) error('the clock has stopped')"
local function ruvoraShown()
    for _, object in ipairs(SceneObjects()) do
        if object.path == "RuvoraPlace/Ruvora" then return true end
    end
    return false
end

Substitute(SCRIPT, story(BROKEN_END, "error('the drawer is stuck')"))
PreparePlayer {level = 5, lives = 5, stars = 1}
LaunchIntoStudy()
Tap("NotebookButton")
Tap("NotebookWindow/ActionButton")
WaitUntilGone("NotebookWindow")
waitForTheScreen("the timer to start")

ExpectError("Apply on action time up failed")
MoveClock(61)
-- The clock is read twice a second.
Wait(1)
waitForTheScreen("the failed end of the timer")
ExpectEqual(Story().missions, {1}, "the task, still open")
Expect(ruvoraShown(), "Ruvora, whom the failed end of the timer did not hide")

-- The end of the timer is logged, so every start replays its script and meets the fault: the replay says so and goes
-- on, and leaves out all that the failed script asked for, as live play did.
Kill()
ExpectError('Function "ApplyMission1Action0TimeUp" is left out of the restore. Exception: script.lua:9: the clock has stopped')
LaunchIntoStudy()
waitForTheScreen("the study, rebuilt with the fault")
Expect(ruvoraShown(), "Ruvora, still not hidden by the replay")
ExpectEqual(Story().missions, {1}, "the task, still open after the restart")

-- With the end put right, a restart finds the timer ended, and its result can be asked for; that script fails in turn.
Kill()
Substitute(SCRIPT, story("", "error('the drawer is stuck')"))
MoveClock(5)
LaunchIntoStudy()
waitForTheScreen("the study after the restart")
Tap("NotebookButton")
WaitFor(finishButton())
ExpectError("Apply (or complete request) action with timer failed")
Tap("NotebookWindow/ActionButton")
WaitUntilGone("NotebookWindow")
waitForTheScreen("the failed result")
ExpectEqual(Story().missions, {1}, "the task, still open after its result failed")

-- The whole script put right.
Kill()
Substitute(SCRIPT, story("", "ActionCompleted()"))
LaunchIntoStudy()
waitForTheScreen("the study with the script put right")
Tap("NotebookButton")
WaitFor(finishButton())
Tap("NotebookWindow/ActionButton")
WaitUntil(function() return Story().progress == 100 end, "the task to be done")
