-- The change to the next chapter while the save's disk takes nothing more is told as the disk's trouble, and kept: each
-- confirmation asks for it again, and once there is room the chapter ends with its newspaper and the next one begins.
local FILLER = "Internal/filler"
Substitute("Streaming/Scripts/s01c01_new/script.txt", QuietChapterScript(1, {
    newspaper = {"EveningLantern", "s01c01_paper_title", "s01c01_paper_article", "s01c01_paper_author"},
    more = "function ApplyMissionActionBeforeNextChapter() end\n",
}))
Substitute("Streaming/Data/s01c02/origin.txt", "{}")
PreparePlayer {level = 5, lives = 5, stars = 1}
SetInvestigation("chapter", 1)
SetInvestigation("currentState", "InProgress")
SetInvestigation("completedMissions", "1")
SetInvestigation("isGotPrize", true)
LaunchIntoStudy()
FollowStoryUntilIdle()
Tap("NotebookButton")
WaitFor("NotebookWindow/ActionButton/=" .. Localize("action_next_chapter_button"))
AllowError("No room left")
FillData(FILLER)
Tap("NotebookWindow/ActionButton")
local confirm = ExpectFileTrouble("device_error_no_room_msg", "/Internal.", "for the next chapter", "Working")
Wait(1)
Shot("chapter_on_full_disk")
Tap(confirm)
confirm = ExpectFileTrouble("device_error_no_room_msg", "/Internal.", "while the disk is still full", "Working")
ExpectEqual(Story().chapter, 1, "the chapter while the save takes nothing")
RemoveData(FILLER)
Tap(confirm)
WaitForWindow("Newspaper")
Tap("NewspaperWindow/Continue")
WaitUntil(function() return Story().chapter == 2 and Story().state ~= "NotStarted" end, "the next chapter's story", 30)
FollowStoryUntilIdle()
ExpectEqual({Player().stars, SavedPlayer().stars}, {0, 0}, "the stars paid for the next chapter")
