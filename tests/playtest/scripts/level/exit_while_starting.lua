-- Exit tapped in the settings panel while a level starts, before the board plays, is held until it does: the player
-- leaves the level as before a move, with the bombs taken along kept, and no error. Once as the goals are shown, and
-- once as the bombs go onto the board.
local starting = {Starting = true, Started = true, Ready = true, PassiveBoosters = true}

PreparePlayer {level = 15}
SetLevel(16, "level 16\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 60 Red Crystal\n" .. string.rep("\n. . . . . .", 6) .. "\n")
BeginChapterOne()
SetBoosters("Bombs", 2)
Launch()
for attempt, state in ipairs {"Ready", "PassiveBoosters"} do
    FollowStoryUntilIdle()
    Tap("PlayButton")
    WaitForWindow("StartLevel")
    Tap(FindAll("StartLevelWindow/Boosters/Button")[3])
    Tap("StartLevelWindow/Play")
    -- The panel opens while the goals are shown; the bombs then go onto the board within two frames.
    WaitUntil(function() return Board() and Board().state == "Ready" and TryTap("GameSettingsButton") end,
        "the settings button as the goals are shown", 60)
    WaitFor("GameSettingsPanel/Strip/Exit")
    while Board().state ~= state do
        Expect(starting[Board().state], "the level starting: " .. Board().state)
        Step(1)
    end
    Tap("GameSettingsPanel/Strip/Exit")
    WaitUntil(function() return State().screen == "Location" end, "the location")
    ExpectEqual({Player().lives, Player().boosters.Bombs,
        Sql("SELECT level, reason, boosters FROM player_game WHERE id = " .. attempt)}, {5, 2, "16|4|Bombs"},
        "the lives, the bombs and the attempt, leaving in the state " .. state)
    ExpectSaveAgrees("leaving in the state " .. state)
end
