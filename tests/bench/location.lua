-- Brings a player into a location, in a quiet chapter where nothing is said, for the location benchmark.
-- `BenchLocation` names it: "0000_CalverinApartment", "0001_TockWorkshop" or "0002_LanternSquare".

local stagings = {
    ["0000_CalverinApartment"] = '{CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}',
    ["0001_TockWorkshop"] = '{CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}, {TOCK, "Talk_2"}',
    ["0002_LanternSquare"] =
        '{CALVERIN, "Talk_1"}, {RUVORA, "Talk_2"}, {ORWEN, "At_StreetLamp"}, {PENNYWHISTLE, "At_TeaStall"}',
}

Substitute("Streaming/Scripts/s01c00_new/script.txt", [[
function CreateChapter(f) return f.Chapter(1, 0, "s01c00_title", Cast(f), {Place(f, "]] .. BenchLocation .. [[")}, {}) end
function CreateInvestigation(f)
    return f.Investigation(1, {f.Mission(1, "s01c00_mission_1", {0}, {f.SimpleAction()}, 1)})
end
function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({}) end
function PrepareLocation() GoTo("]] .. BenchLocation .. [[", function() Stage(]] .. stagings[BenchLocation] .. [[) end) end
function StartInvestigation() end
function ApplyMission1Action0() ActionCompleted() end
function ApplyMission1Action0Start() end
function ApplyMission1Action0TimeUp() end
function ApplyMission1Action0Completed() ActionCompleted() end
]])
PreparePlayer()
LaunchIntoStudy {width = 1280, height = 720}
