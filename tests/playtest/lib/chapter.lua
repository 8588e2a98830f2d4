-- The save that takes the story to chapter 1.

--- A player who has the level, stars, coins and lives for every task and choice of chapters 1 and 2.
STORY_PLAYER = {level = 30, stars = 200, cash = 20000, lives = 5}

--- Before the start: the story stands in chapter 1, begun, so that its start asks for no level, with the tasks
--- `completedMissions` done ("1,2" names them; none when not given), and the player has seen every tutorial but those
--- named. The player's own save comes first, from `PreparePlayer` or `SetPlayer`.
function BeginChapterOne(completedMissions, ...)
    SetInvestigation("chapter", 1)
    SetInvestigation("currentState", "InProgress")
    SetInvestigation("completedMissions", completedMissions or "")
    CompleteTutorialsExcept(...)
end

--- From a save prepared with `player`: a quiet chapter 1 played to its end and left for chapter 2, and the game killed
--- as chapter 2 comes, so that the save holds it not yet begun.
function LeaveForChapterTwo(player)
    Substitute("Streaming/Scripts/s01c01_new/script.txt", QuietChapterScript(1, {
        newspaper = {"EveningLantern", "s01c01_paper_title", "s01c01_paper_author", "s01c01_paper_author"},
        more = "function ApplyMissionActionBeforeNextChapter() end\n",
    }))
    PreparePlayer(player)
    BeginChapterOne("1")
    SetInvestigation("isGotPrize", true)
    LaunchIntoStudy()
    FollowStoryUntil(function() return State().window == nil and FindTappable("NotebookButton") end, "the study")
    Tap("NotebookButton")
    WaitFor("NotebookWindow/ActionButton/=" .. Localize("action_next_chapter_button"))
    Tap("NotebookWindow/ActionButton")
    WaitForWindow("Newspaper")
    Tap("NewspaperWindow/Continue")
    WaitUntil(function() return Story().chapter == 2 end, "the next chapter", 30)
    Kill()
    local state = Sql("SELECT value FROM investigation WHERE key = 'currentState'")
    ExpectEqual({Sql("SELECT value FROM investigation WHERE key = 'chapter'"), state ~= "InProgress"}, {"2", true},
        "the save at the next chapter, not begun: " .. state)
end

--- From before the start to the casebook of a quiet chapter 1 whose task is done and whose prize is taken: its button
--- offers the next chapter, which costs the player's one star. Then ○ `FinishChapterChange()` once it is tapped.
function OpenChapterChange()
    Substitute("Streaming/Scripts/s01c01_new/script.txt", QuietChapterScript(1, {
        newspaper = {"EveningLantern", "s01c01_paper_title", "s01c01_paper_article", "s01c01_paper_author"},
        more = "function ApplyMissionActionBeforeNextChapter() end\n",
    }))
    Substitute("Streaming/Data/s01c02/origin.txt", "{}")
    OpenNextChapterOffer()
end

--- From before the start, chapter 1's script given, to its casebook, whose task is done and whose prize is taken: its
--- button offers the next chapter, which costs the player's one star.
function OpenNextChapterOffer()
    PreparePlayer {level = 5, lives = 5, stars = 1}
    SetInvestigation("chapter", 1)
    SetInvestigation("currentState", "InProgress")
    SetInvestigation("completedMissions", "1")
    SetInvestigation("isGotPrize", true)
    LaunchIntoStudy()
    FollowStoryUntilIdle()
    Tap("NotebookButton")
    WaitFor("NotebookWindow/ActionButton/=" .. Localize("action_next_chapter_button"))
end

--- After the casebook's button of `OpenChapterChange`: the newspaper read and the next chapter begun, its star paid once.
function FinishChapterChange()
    WaitForWindow("Newspaper")
    Tap("NewspaperWindow/Continue")
    WaitUntil(function() return Story().chapter == 2 and Story().state ~= "NotStarted" end, "the next chapter's story", 30)
    FollowStoryUntilIdle()
    ExpectEqual({Player().stars, SavedPlayer().stars}, {0, 0}, "the star paid for the next chapter, once")
end
