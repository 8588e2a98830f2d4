-- A restart replays the steps that the player has done, and its log tells what goes wrong in them once each, as live
-- play told it once. Of the steps that the player has yet to reach it tells nothing, however wrong they are.

local WALK_TO_OBJECT = "Walking to an object is not implemented for a restore"
local UNREACHED = {"a slip not yet reached", "Character Ruvra not found"}

local STORY = [[
function CreateChapter(f) return f.Chapter(1, 0, "s01c00_title", Cast(f), {Place(f, APARTMENT)}, {}) end
function CreateInvestigation(f)
    return f.Investigation(1, {
        f.Mission(1, "s01c00_mission_1", {0}, {f.SimpleAction()}, 1),
        f.Mission(2, "s01c00_mission_2", {1}, {f.SimpleAction()}, 1),
    })
end
function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({StudyRemarks(f)}) end
function PrepareLocation() GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Talk_2"}) end) end
function StartInvestigation() end
function ApplyMission1Action0()
    WalkToObject(CALVERIN, "Globe")
    ActionCompleted()
end
function ApplyMission2Action0()
    WalkToObject(RUVORA, "Globe")
    Walk("Ruvra", "Talk_3")
    Parallel(function() error("a slip not yet reached") end)
    ActionCompleted()
end
]]

local function settle()
    FollowStoryUntil(function() return State().idle and FindTappable("LivesPanel/Counter/Area") end, "the study")
    Wait(1)
end

Substitute("Streaming/Scripts/s01c00_new/script.txt", STORY)
PreparePlayer {stars = 5}
Launch()
settle()
DoMission()
settle()

ExpectError(WALK_TO_OBJECT)
-- Announced, so that a line of them fails the checks below rather than the run at once.
for _, line in ipairs(UNREACHED) do AllowError(line) end
Kill()
local linesBefore = #LogLines()
Launch()
settle()
local restart = {}
for index, line in ipairs(LogLines()) do
    if index > linesBefore then table.insert(restart, line) end
end
ExpectEqual(#Containing(restart, WALK_TO_OBJECT), 1, "lines of the one walk to an object that the restart replays")
for _, line in ipairs(UNREACHED) do
    ExpectEqual(Containing(restart, line), {}, "lines of a step that the player has yet to reach")
end
ExpectEqual(Story().missions, {2}, "the tasks")
