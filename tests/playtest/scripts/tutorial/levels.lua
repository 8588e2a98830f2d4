-- Each level's tutorials can be finished by touching only what they show, and leave the board to the player.
-- long

--- A step is the key of its text and, unless it is tapped away, the swap that it asks for.
local LEVELS = {
    {2, {"ComboLine"}, {"comboLine_0", 6, 3, 7, 3}, {"comboLine_1", 7, 5, 6, 5}, {"comboLine_2"}},
    {3, {"ComboBomb"}, {"comboBomb_0", 3, 4, 3, 3}, {"comboBomb_1", 3, 3, 3, 4}, {"comboBomb_2"}},
    {4, {"AccumulativeBonus", "ComboRainbow"}, {"accumulativeBonus_0"}, {"accumulativeBonus_1"},
        {"comboRainbow_0", 7, 3, 6, 3}, {"comboRainbow_1", 6, 5, 7, 5}, {"comboRainbow_2"}},
    {5, {"Glass"}, {"glass_0"}, {"glass_1", 0, 3, 0, 2}},
    {7, {"Statuette"}, {"statuette_0", 3, 7, 2, 7}, {"statuette_1"}},
    {8, {"Hammer"}, {"hammer_0"}},
    {11, {"Chain"}, {"chain_0", 8, 4, 8, 5}},
    {16, {"Crate"}, {"crate_0"}},
    {21, {"Key"}, {"key_0"}},
    {25, {"Explosive"}, {"explosive_0"}},
    {26, {"Button"}, {"button_0"}},
    {32, {"Conveyor"}, {"conveyor_0"}},
    {41, {"Barrier"}, {"barrier_0"}},
    {52, {"Ice"}, {"ice_0"}},
    {65, {"Casket"}, {"casket_0"}},
    {80, {"Rock"}, {"rock_0"}},
    {94, {"Portal"}, {"portal_0"}, {"portal_1", 9, 3, 8, 3}},
    {120, {"SpiderWeb"}, {"web_0"}, {"web_1", 5, 0, 4, 0}},
}

PreparePlayer()
for _, level in ipairs(LEVELS) do
    local number, tutorials = level[1], level[2]
    LaunchBeforeTutorials({level = number - 1, lives = 5}, "", table.unpack(tutorials))
    TapOnUntil(Board, "level " .. number, "StartLevelWindow/Play", "Windows/Continue", "PlayButton")
    for _, step in ipairs {table.unpack(level, 3)} do
        (step[2] and SwapAsHinted or SkipHint)(table.unpack(step))
    end
    WaitForTutorialEnd(tutorials[#tutorials])
    WaitUntilGone("TutorialPopup")

    WaitForBoard()
    local turns = Board().turns
    PlayBestMove()
    WaitUntil(function() return Board().turns > turns end, "a free move on level " .. number)
    Kill()
end
