-- The change to the next chapter: the chapter that ends shows its newspaper while the player has the input back, and a
-- next chapter whose opening comics have no pages skips the launch screen, keeps the main preloader up for two seconds
-- once it has loaded, and hands over to the black preloader before its story runs.
Substitute("Streaming/Scripts/s01c01_new/script.txt", QuietChapterScript(1, {
    newspaper = {"EveningLantern", "s01c01_paper_title", "s01c01_paper_article", "s01c01_paper_author"},
    more = "function ApplyMissionActionBeforeNextChapter() end\n",
}))
Substitute("Streaming/Data/s01c02/origin.txt", "{}")
WriteData("remote_settings.json", '{"AdditionalLogSections": "Chapter,UI"}')
PreparePlayer {level = 5, lives = 5, stars = 1}
SetInvestigation("chapter", 1)
SetInvestigation("currentState", "InProgress")
SetInvestigation("completedMissions", "1")
SetInvestigation("isGotPrize", true)

--- The frame of the last log line that holds the text.
local function lastFrameOf(text)
    local frame
    for _, line in ipairs(Containing(LogLines(), text)) do frame = tonumber(line:match("^%[[^,]*, (%d+)%]")) end
    return frame
end

LaunchIntoStudy()
FollowStoryUntilIdle()
Tap("NotebookButton")
WaitForWindow("Notebook")
WaitFor("NotebookWindow/ActionButton/=" .. Localize("action_next_chapter_button"))
Tap("NotebookWindow/ActionButton")

WaitForWindow("Newspaper")
ExpectEqual({Story().chapter, State().eventInput, State().preloader}, {1, true, false}, "the end of the chapter")
Tap("NewspaperWindow/Continue")
WaitUntilGone("NewspaperWindow")

WaitUntil(function() return Story().chapter == 2 and Story().state ~= "NotStarted" end, "the next chapter's story", 30)
Expect(not Find("MainLaunchScreen") and not Find("Preloaders/Launch"), "no launch screen without comics")
local shown = lastFrameOf("EnableWithCapture: PrepareStartChapterTask#ShowComics There is no origin comics")
local loaded = lastFrameOf("LoadChapterTask-Chapter loaded")
local hidden = lastFrameOf("DisableWithCapture: PrepareStartChapterTask#HideMainPreloader")
local covered = lastFrameOf("EnableWithCapture: PrepareStartChapterTask#OnLaunchDelayComplete")
Expect(shown and loaded and hidden and covered, "the main preloader's hold, the load and the black preloader in the log")
Expect(shown <= loaded, "the main preloader up before the chapter has loaded")
-- Two seconds are 120 frames, less the one in which the delay begins.
Expect(hidden - loaded >= 119, "the main preloader kept for two seconds after the load, not " .. (hidden - loaded) .. " frames")
ExpectEqual(covered, hidden, "the black preloader in the frame that the main one goes")

FollowStoryUntilIdle()
ExpectEqual(Map(Events("analytics", "NextChapter"), function(record) return {record.params.season, record.params.chapter} end),
    {{1, 1}}, "the chapter that was left")
ExpectEqual(State().eventInput, true, "the input after the change")
