-- A task whose picture cannot be loaded keeps the casebook shut: the player is told that it could not open, as with
-- any window whose pictures fail, and the study goes on as before.
Substitute("Streaming/Scripts/s01c00_new/script.txt", [[
function CreateChapter(f) return f.Chapter(1, 0, "s01c00_title", Cast(f), {Place(f, APARTMENT)}, {}) end
function CreateInvestigation(f)
    return f.Investigation(1, {f.Mission(5, "s01c00_mission_1", {0}, {f.SimpleAction()}, 1)})
end
function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({StudyRemarks(f)}) end
function PrepareLocation() GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}) end) end
function StartInvestigation() end
function ApplyMission5Action0() ActionCompleted() end
]])
PreparePlayer {stars = 3}
LaunchIntoStudy()

for _ = 1, 2 do
    ExpectError("Mission_5")
    Tap("NotebookButton")
    WaitForWindow("Alert")
    Expect(Find("UIAlertWindow/=" .. Localize("window_error_prepare_failed_msg")), "the alert that the casebook cannot open")
    Shot("casebook_without_its_picture")
    Tap("UIAlertWindow/Ok")
    WaitUntil(function() return not State().window and State().idle end, "the study after the alert")
end
ExpectEqual({Player().stars, Story().missions}, {3, {5}}, "the stars and the task, untouched")
Tap("LivesPanel/Counter/Area")
WaitForWindow("Lives")
