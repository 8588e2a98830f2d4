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
