-- The prologue ends with a newspaper whose picture the pack lacks: the end of the chapter fails with the window, the
-- next chapter is not started and the prologue stays current, the screen and the input come back, and the save, which
-- the game service has already moved on, is not rolled back, so that the next start opens the next chapter.
Substitute("Streaming/Scripts/s01c00_new/script.txt", [[
function CreateChapter(f)
    return f.Chapter(1, 0, "s01c00_title", Cast(f), {Place(f, APARTMENT)}, {},
        f.Newspaper("EveningLantern", "s01c00_title", "s01c00_title", "s01c00_title"))
end
function CreateInvestigation(f)
    return f.Investigation(1, {f.Mission(1, "s01c00_mission_1", {0}, {f.SimpleAction()}, 1)})
end
function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({StudyRemarks(f)}) end
function PrepareLocation() GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}) end) end
function StartInvestigation() end
function ApplyMission1Action0() ActionCompleted() end
]])
PreparePlayer {stars = 5, level = 5, lives = 5}
local function savedChapter() return Sql("SELECT value FROM investigation WHERE key = 'chapter'") end

LaunchIntoStudy()
AllowError("NewspaperImg")
ExpectError("Next chapter failed: Error{domain=Tolvo.Calverin.Chapter, code=9, description=Next chapter sequence failed.")
DoMission()
WaitUntil(function() return #Containing(LogLines(), "Next chapter failed") > 0 end, "the next chapter to fail")
WaitUntil(function() return State().idle and FindTappable("NotebookButton") end, "the study to come back")
ExpectEqual({Story().season, Story().chapter, State().eventInput, State().locationInput}, {1, 0, true, true},
    "the prologue, current still, and the input")
ExpectEqual(State().windows, {}, "no window left open")
ExpectEqual(savedChapter(), "1", "the saved chapter")

Kill()
Launch()
FollowStoryUntil(function() return Story().chapter == 1 and Story().state ~= "NotStarted" end, "the next chapter", 120)
