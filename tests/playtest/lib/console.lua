-- The developer console, in a game that was started with `console = true`.

--- Enough for a command to read the save and write it back.
local FRAMES_A_COMMAND = 6

--- Runs a command line, and returns what was logged from then until a few frames later.
function Console(line)
    local before = #LogLines()
    SubmitToConsole(line)
    Step(FRAMES_A_COMMAND)
    return table.concat(LogLines(), "\n", before + 1)
end

--- Runs a command line whose log must contain the text.
function ExpectConsole(line, text)
    local log = Console(line)
    if not log:find(text, 1, true) then error(line .. " logged\n" .. log .. "\nwithout " .. Show(text), 2) end
end

--- The same, for a text that is part of an error line.
function ExpectConsoleError(line, text)
    ExpectError(text)
    ExpectConsole(line, text)
end

local QUIET_STORY = [[
function CreateChapter(f)
    return f.Chapter(1, 0, "s01c00_title", Cast(f), {Place(f, APARTMENT)}, {},
        f.Newspaper("EveningLantern", "s01c00_title", "s01c00_title", "s01c00_title"))
end

function CreateInvestigation(f)
    return f.Investigation(1, {
        f.Mission(1, "s01c00_mission_1", {0}, {f.ActionWithTimer(600, "s01c00_mission_1")}, 1),
        f.Mission(2, "s01c00_mission_2", {1}, {f.SimpleAction()}, 1),
    })
end

function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({StudyRemarks(f)}) end
function PrepareLocation() GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Talk_2"}) end) end
function StartInvestigation() Walk(RUVORA, "Talk_3") end
function ApplyMission1Action0Start() Walk(RUVORA, "Talk_2") end
function ApplyMission1Action0TimeUp() Walk(RUVORA, "Talk_3") end
function HideGlobe() Hide("Globe") end
]]

--- Starts a game with the console, in a study where nothing happens by itself. Mission 1 has a timer of ten minutes.
function LaunchWithConsole(player)
    Substitute("Streaming/Scripts/s01c00_new/script.txt", QUIET_STORY)
    PreparePlayer(player)
    Launch {console = true}
    FollowStoryUntil(function() return Story().state == "InProgress" and not State().preloader end, "the study")
    Wait(2)
end
