-- The prologue ends with a newspaper whose picture the pack lacks: the end of the chapter fails with the window, the
-- next chapter is not started and the prologue stays current, the screen and the input come back, and the save, which
-- the game service has already moved on, is not rolled back, so that the next start opens the next chapter.
Substitute("Streaming/Scripts/s01c00_new/script.txt",
    QuietChapterScript(0, {newspaper = {"EveningLantern", "s01c00_title", "s01c00_title", "s01c00_title"}}))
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
