-- A chapter script that loops or waits for ever, eats memory, reaches for what the sandbox leaves out or passes wrong arguments
-- gets an error with its file and line, and the save comes to no harm: once the script is put right, play goes on.

local SCRIPT = "Streaming/Scripts/s01c00_new/script.txt"
local STORY = QuietChapterScript(0, {missions = {
    "MISSION",
    'f.Mission(2, "s01c00_mission_2", {1}, {f.SimpleAction()}, 1)',
}, more = [[
function ApplyMission1Action0()
    Walk(RUVORA, "Talk_2")
    FAULT
    ActionCompleted()
end
]]})
local GOOD_MISSION = 'f.Mission(1, "s01c00_mission_1", {0}, {f.SimpleAction()}, 1)'

--- The file and line of a placeholder of the story, as an error names them.
local function placeOf(placeholder)
    local _, linesBefore = STORY:sub(1, STORY:find(placeholder)):gsub("\n", "")
    return "script.lua:" .. (linesBefore + 1) .. ": "
end

local function story(mission, fault) return (STORY:gsub("MISSION", mission):gsub("FAULT", fault)) end
local function completedActions() return Sql("SELECT count(*) FROM investigation_log WHERE logEntryType = 4") end

PreparePlayer {stars = 5}

--- A fault that the load of the chapter meets stops the start, and names the script as a damaged file.
local faultsOfData = {
    {'f.Mission("first", "s01c00_mission_1", {0}, {f.SimpleAction()}, 1)', "in Mission: integer expected, got string"},
    {'f.Mission(1 "s01c00_mission_1", {0}, {f.SimpleAction()}, 1)', "')' expected"},
}
AllowError("ConnectionErrorHandler")
for _, fault in ipairs(faultsOfData) do
    Substitute(SCRIPT, story(fault[1], ""))
    ExpectError(placeOf("MISSION") .. fault[2])
    Start()
    ExpectFileTrouble("device_error_damaged_msg", SCRIPT, "with " .. fault[2])
    Kill()
end
ExpectEqual(Sql("SELECT count(*) FROM investigation_log"), "0", "the log after the faults of the chapter's data")

local PLACE = placeOf("FAULT")

local faults = {
    {"while true do end", "the script runs for too long"},
    {"local s = 'clue' while true do s = s .. s end", "not enough memory"},
    {"os.exit()", "attempt to index global 'os'"},
    {"io.open('calverin.sqlite', 'w')", "attempt to index global 'io'"},
    {"load('return 1')()", "attempt to call global 'load'"},
    {"Delay()", "in Delay: number expected, got nil"},
    {"Walk(RUVORA, 'Talk_1', 'fast')", "in Walk: number expected, got string"},
    {"Delay(1/0)", "in Delay: a finite number expected, got inf"},
}

--- The failed action counts as started, so every later start plays it again and meets the fault there, which it logs
--- as live play does, and the rest of the investigation runs.
AllowError("Mission action failed")
for i, fault in ipairs(faults) do
    local code, message = fault[1], fault[2]
    Substitute(SCRIPT, story(GOOD_MISSION, code))
    ExpectError(PLACE .. message)
    if i == 1 then
        Launch()
        SettleInStudy()
        FollowStoryUntil(function() return not TryTap("NotebookButton") and TryTap("NotebookWindow/ActionButton") end, "the task")
    else
        Kill()
        Launch()
        SettleInStudy()
    end
    WaitUntil(function() return #Containing(LogLines(), PLACE .. message) > 0 end, code)
    ExpectEqual({Story().missions, completedActions(), SavedPlayer().stars}, {{1}, "0", 4}, "the save after " .. code)
    ExpectEqual(Containing(LogLines(), "Run investigation failed"), {}, "the investigation's run after " .. code)
end

Kill()
Substitute(SCRIPT, story(GOOD_MISSION, ""))
Launch()
SettleInStudy()
WaitUntil(function() return Story().missions[1] == 2 end, "the task that was put right to play")
ExpectEqual(SavedPlayer().stars, 4, "the stars, paid once")
DoMission()
WaitUntil(function() return Story().chapter == 1 end, "the next chapter")
