-- A slip inside `SetupLocation`, `Parallel` or `Sequence` costs live play only the rest of that function, and a call
-- that live play leaves out costs only that call. A restart rebuilds the scene that live play left: the replay meets the
-- same slips and goes on. A move to a view that is no move point is rebuilt too.

local STORY = QuietChapterScript(0, {missions = {
    'f.Mission(1, "s01c00_mission_1", {0}, {f.SimpleAction()}, 1)',
    'f.Mission(2, "s01c00_mission_2", {1}, {f.SimpleAction()}, 1)',
}, more = [[
function PrepareLocation()
    GoTo(APARTMENT, function()
        SetTo(CALVERIN, "Talk_1")
        SetTo(RUVORA, "Entrance")
        MoveCamera("Centre", 0)
        error("a slip in the setup")
        Hide(CALVERIN)
    end)
end
function ApplyMission1Action0()
    Parallel(function()
        Walk(RUVORA, "Talk_2")
        Walk("Ruvra", "Talk_3")
        MoveTo(RUVORA, "Talk_3", -1)
        CameraTo(CALVERIN, 0)
        MoveCamera(CALVERIN, -1)
        SetState("Fireplace", "Lit")
        error("a slip in a parallel")
        Hide(RUVORA)
    end)
    Sequence(function()
        MoveTo(CALVERIN, "Globe", 0.5)
        local clue
        clue.found = true
    end)
    ActionCompleted()
end
]]})

local slips = {"a slip in the setup", "a slip in a parallel", "attempt to index local 'clue'"}
for _, slip in ipairs(slips) do ExpectError(slip) end
ExpectError("Character Ruvra not found")
ExpectError("timeSeconds less then zero")
ExpectError("speedMultiply less or equal zero")
ExpectError("timeSeconds less than zero")

--- Where everything stands, to a hundredth of a unit; of a character only where it stands, and not the side it shows.
local function scene()
    return ScenePlaces(2, function(path)
        return path:find("Cloud") or path:find("Emotion") or path:find("^%a+Place/%a+/")
    end)
end

Substitute("Streaming/Scripts/s01c00_new/script.txt", STORY)
PreparePlayer {stars = 5}
Launch()
SettleInStudy(2)
FollowStoryUntil(function() return not TryTap("NotebookButton") and TryTap("NotebookWindow/ActionButton") end, "the task")
WaitUntil(function() return Story().missions[1] == 2 end, "the task to be done")
SettleInStudy(2)
local live = scene()
ExpectEqual(live["CalverinPlace/Calverin"], live["Globe"], "where Calverin stands")
Expect(live["Fireplace/Body/Lit"] and live["RuvoraPlace/Ruvora"], "the fire lit, and Ruvora, whom the slip did not hide")

Kill()
local linesBefore = #LogLines()
Launch()
SettleInStudy(2)
ExpectEqual(scene(), live, "the scene after a restart")
local replayLog = table.concat(LogLines(), "\n", linesBefore + 1)
for _, slip in ipairs(slips) do Expect(replayLog:find(slip, 1, true), "the replay to log " .. slip) end
ExpectEqual(Story().missions, {2}, "the tasks")
