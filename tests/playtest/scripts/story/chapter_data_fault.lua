-- Chapter scripts that the load cannot make a chapter of: one that names a location twice, or a mission that waits for
-- one the chapter lacks, has its data refused, which makes it a damaged file of the game, named as such with its place,
-- before the player can do the missions before it and be left with none; and a saved story whose calls never go to a
-- location has no place to restore, which the game's files alone would not have kept from a story not begun: the save
-- is told as damaged, with its place. Either way the save comes to no harm.
local STORY = [[
function CreateChapter(f) return f.Chapter(1, 0, "s01c00_title", Cast(f), {PLACES}, {}) end
function CreateInvestigation(f)
    return f.Investigation(1, {f.Mission(1, "s01c00_mission_1", {0}, {f.SimpleAction()}, 1)MORE})
end
function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({StudyRemarks(f)}) end
function PrepareLocation() GOTO end
function StartInvestigation() end
function ApplyMission1Action0() ActionCompleted() end
function ApplyMission2Action0() ActionCompleted() end
]]
local GOTO = 'GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}) end)'
local SCRIPT = "Streaming/Scripts/s01c00_new/script.txt"
local cases = {
    {"Place(f, APARTMENT), Place(f, APARTMENT)", GOTO, "NotStarted",
        "code=11, description=Exception while creating chapter model by data from ES., parentError=Error{domain="
            .. "Tolvo.Calverin.Device, code=3", "exception=ArgumentException: Location with uid <0000_CalverinApartment> "
            .. "already exist.", damaged = true},
    {"Place(f, APARTMENT)", GOTO, "NotStarted",
        "code=13, description=Exception while creating investigation model by data from ES., parentError=Error{domain="
            .. "Tolvo.Calverin.Device, code=3", "ArgumentException: Could not find dependecy with num: 9",
        damaged = true, more = ', f.Mission(2, "s01c00_mission_1", {9}, {f.SimpleAction()}, 1)'},
    {"Place(f, APARTMENT)", "", "InProgress", "code=4, description=current location is null"},
}

PreparePlayer {stars = 5}
for _, case in ipairs(cases) do
    local places, goTo, state, complaint = case[1], case[2], case[3], case[4]
    Substitute(SCRIPT, (STORY:gsub("PLACES", places):gsub("GOTO", goTo):gsub("MORE", case.more or "")))
    SetInvestigation("currentState", state)
    Start()
    if case.damaged then
        ExpectError("Connection error handler received an error: Error{domain=Tolvo.Calverin.Chapter, " .. complaint)
        ExpectError(case[5])
        ExpectFileTrouble("device_error_damaged_msg", SCRIPT, "with " .. complaint)
    else
        ExpectError("The story could not be set up from the save: Error{domain=Tolvo.Calverin.Chapter, " .. complaint)
        ExpectFileTrouble("device_error_damaged_save_msg", "Internal/calverin.sqlite", "with " .. complaint)
    end
    ExpectEqual({Sql("SELECT count(*) FROM investigation_log"), SavedPlayer().stars}, {"0", 5}, "the save")
    Kill()
end
