-- A chapter script that names one location twice: the load refuses the chapter's data, the start says that it failed,
-- and the save comes to no harm.
Substitute("Streaming/Scripts/s01c00_new/script.txt", [[
function CreateChapter(f)
    return f.Chapter(1, 0, "s01c00_title", Cast(f), {Place(f, APARTMENT), Place(f, APARTMENT)}, {})
end
function CreateInvestigation(f)
    return f.Investigation(1, {f.Mission(1, "s01c00_mission_1", {0}, {f.SimpleAction()}, 1)})
end
function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({StudyRemarks(f)}) end
function PrepareLocation() GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}) end) end
function StartInvestigation() end
function ApplyMission1Action0() ActionCompleted() end
]])
PreparePlayer {stars = 5}
AllowError("OnStartupCompleted failed")
ExpectError("code=11, description=Exception while creating chapter model by data from ES., parentError=null, "
    .. "exception=ArgumentException: Location with uid <0000_CalverinApartment> already exist.")
Start()
WaitUntil(function() return State().application == "Ready" end, "the start to fail")
WaitFor("=" .. Localize("startup_failed_error_message"))
ExpectEqual({Sql("SELECT count(*) FROM investigation_log"), SavedPlayer().stars}, {"0", 5}, "the save")
