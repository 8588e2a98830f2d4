-- A restart replays the steps that the player has done, and its log tells what goes wrong in them once each, as live
-- play told it once: a walk to an object, a slip inside a step's parallel part, a function that fails as a whole where
-- it leans on what only live play has set up. Of the
-- steps that the player has yet to reach it tells nothing, however wrong they are. A restart that stops before it has
-- put the scene in order still tells what it found wrong on the way, once.

local WALK_TO_OBJECT = "Walking to an object is not implemented for a restore"
local FAILS_WHOLE = "global 'visits'"
-- The runner tells of the function that fails, and the restore that it leaves it out: a line each.
local DONE = {WALK_TO_OBJECT, "a slip in a step done", "Error on Call(ApplyMission1Action1)",
    'Function "ApplyMission1Action1" is left out of the restore'}
local UNREACHED = {"a slip not yet reached", "Character Ruvra not found"}

local STORY = QuietChapterScript(0, {missions = {
    'f.Mission(1, "s01c00_mission_1", {0}, {f.SimpleAction(), f.SimpleAction()}, 1)',
    'f.Mission(2, "s01c00_mission_2", {1}, {f.SimpleAction()}, 1)',
}, more = [[
function CreateInteractiveEnvironment(f)
    visits = 0
    return f.InteractiveEnvironment({StudyRemarks(f)})
end
function PrepareLocation() GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Talk_2"}) end) end
function ApplyMission1Action0()
    WalkToObject(CALVERIN, "Globe")
    Parallel(function() error("a slip in a step done") end)
    ActionCompleted()
end
function ApplyMission1Action1()
    visits = visits + 1
    ActionCompleted()
end
function ApplyMission2Action0()
    WalkToObject(RUVORA, "Globe")
    Walk("Ruvra", "Talk_3")
    Parallel(function() error("a slip not yet reached") end)
    ActionCompleted()
end
]]})

local SCRIPT = "Streaming/Scripts/s01c00_new/script.txt"
Substitute(SCRIPT, STORY)
ExpectError(WALK_TO_OBJECT)
ExpectError("a slip in a step done")
PreparePlayer {stars = 5}
Launch()
SettleInStudy()
DoMission()
SettleInStudy()

ExpectError(FAILS_WHOLE)
-- Announced, so that a line of them fails the checks below rather than the run at once.
for _, line in ipairs(UNREACHED) do AllowError(line) end
local function restartLines(what)
    Kill()
    local linesBefore = #LogLines()
    Launch()
    what()
    local restart = {}
    for index, line in ipairs(LogLines()) do
        if index > linesBefore then table.insert(restart, line) end
    end
    return restart
end

local restart = restartLines(SettleInStudy)
for _, line in ipairs(DONE) do
    ExpectEqual(#Containing(restart, line), 1, "lines of the restart for " .. line)
end
for _, line in ipairs(UNREACHED) do
    ExpectEqual(Containing(restart, line), {}, "lines of a step that the player has yet to reach")
end
ExpectEqual(Story().missions, {2}, "the tasks")

-- The story has lost its place: the restart finds no location, and fails before it would put the scene in order. The
-- look for where the story stands passes over walks.
local LOST = "current location is null"
ExpectError(LOST)
Substitute(SCRIPT, STORY .. "function PrepareLocation() end\n")
restart = restartLines(function()
    WaitUntil(function() return #Containing(LogLines(), LOST) > 0 end, "the failed restart", 60)
end)
for _, line in ipairs(DONE) do
    if line ~= WALK_TO_OBJECT then
        ExpectEqual(#Containing(restart, line), 1, "lines of the failed restart for " .. line)
    end
end

-- The script has since lost the second step of the mission that the player finished. The log's entries of that step
-- no longer fit, and a restart tells so once each, its start and its completion, as one load of the story does.
local GONE = "Action with index <1> of mission with num <1> not exist"
ExpectError(GONE)
Substitute(SCRIPT, STORY:gsub("{f.SimpleAction%(%), f.SimpleAction%(%)}", "{f.SimpleAction()}"))
restart = restartLines(SettleInStudy)
ExpectEqual(#Containing(restart, GONE), 2, "lines of the restart for " .. GONE)
