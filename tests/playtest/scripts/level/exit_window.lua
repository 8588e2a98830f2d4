-- Leaving a level after a move asks first, and says what is lost: a life unless lives are unlimited, and the boosters
-- taken along. Staying lets the level go on; leaving costs the life and the boosters, and the save agrees.
SetBoosters("Bombs", 3)
SetLevel(13, "level 13\nmoves 30\ncolors 25 25 25 25 0 0\ncollect 99 Red Crystal\n" .. string.rep("\n. . . . . . .", 7) .. "\n")

local function savedLives() return tonumber(Sql("SELECT value FROM player_param WHERE key = 'lives'")) end

local cases = {
    {unlimited = true, boosters = true, key = "exit_level_result_boosters_lives_lost"},
    {unlimited = true, boosters = false, key = "exit_level_result_lives_lost"},
    {unlimited = false, boosters = true, key = "exit_level_result_boosters_progress_lost", leave = true},
    {unlimited = false, boosters = false, key = "exit_level_result_progress_lost"},
}
for _, case in ipairs(cases) do
    PreparePlayer {level = 12, lives = 5, unlockedBoosters = "4,3", dailyBonusReceived = SaveTime(0)}
    BeginChapterOne()
    Launch {console = true}
    FollowStoryUntilIdle()
    Console("SetUnlimitedLives " .. (case.unlimited and 3600 or -60))
    local bombs = SavedBoosters("Bombs")
    Tap("PlayButton")
    WaitForWindow("StartLevel")
    if case.boosters then Tap(FindAll("StartLevelWindow/Boosters/Button")[3]) end
    Tap("StartLevelWindow/Play")
    -- A player with unlimited lives who has nothing to lose is let go without the question, so the moves go on until
    -- one of them has collected a crystal.
    repeat
        PlayBestMove()
        WaitForBoard()
    until Board().goals[1] < 99
    local moves = Board().moves
    Tap("GameSettingsButton")
    Tap("GameSettingsPanel/Strip/Exit")
    WaitForWindow("ExitLevel")
    ExpectEqual(Text("ExitLevelWindow/=" .. Localize(case.key)), Localize(case.key), "the sentence for " .. case.key)
    Expect(Board().paused, "the level to be paused behind the window")
    Shot(case.key)
    if case.leave then
        Tap("ExitLevelWindow/Exit")
        WaitForWindow("StartLevel")
        ExpectEqual({Player().lives, savedLives(), SavedBoosters("Bombs")}, {4, 4, bombs - 1}, "the lives and bombs after leaving")
    else
        Tap("ExitLevelWindow/Continue")
        WaitUntil(function() return not Board().paused end, "the level to go on")
        ExpectEqual({Player().lives, Board().moves}, {5, moves}, "the lives and moves after staying")
    end
    Kill()
end
