-- A quiet chapter for the windows of the shop and the settings: the study, one task and nothing said.

--- Before the start: the player stands in the study with one task of `cost` stars, timed when `seconds` is given.
function PrepareQuietStudy(player, cost, seconds)
    local action = seconds and ("f.ActionWithTimer(" .. seconds .. ", 's01c00_mission_1')") or "f.SimpleAction()"
    Substitute("Streaming/Scripts/s01c00_new/script.txt", [[
function CreateChapter(f) return f.Chapter(1, 0, "s01c00_title", Cast(f), {Place(f, APARTMENT)}, {}) end
function CreateInvestigation(f)
    return f.Investigation(1, {f.Mission(1, "s01c00_mission_1", {0}, {]] .. action .. [[}, ]] .. (cost or 1) .. [[)})
end
function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({StudyRemarks(f)}) end
function PrepareLocation() GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}) end) end
function StartInvestigation() end
function ApplyMission1Action0() ActionCompleted() end
function ApplyMission1Action0Start() end
function ApplyMission1Action0TimeUp() end
function ApplyMission1Action0Completed() ActionCompleted() end
]])
    PreparePlayer(player)
end

--- From the start to the study, with its panels within reach and the card of a new task gone by.
function LaunchIntoStudy(options)
    Launch(options)
    FollowStoryUntil(function() return State().idle and FindTappable("LivesPanel/Counter/Area") end, "the study")
    for _ = 1, 20 do
        if Find("NewMissionHint") then return WaitUntilGone("NewMissionHint") end
        Wait(0.1)
    end
end
