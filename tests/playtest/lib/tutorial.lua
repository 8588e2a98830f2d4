-- Following the tutorials, and doing without them.

local TUTORIALS = {
    "Investigation", "Match3", "Glass", "Statuette", "Chain", "Crate", "Key", "Button", "Conveyor", "Ice", "Rock", "Casket", "Barrier",
    "AccumulativeBonus", "Rainbow", "Hammer", "Explosive", "Moves", "Bombs", "ComboLine", "ComboBomb", "ComboRainbow",
    "Customization", "UserCustomization", "Portal", "SpiderWeb",
}

--- Before the start: the player has seen every tutorial but those named.
function CompleteTutorialsExcept(...)
    Sql("DELETE FROM tutorial_complete")
    Sql("INSERT INTO tutorial_complete (tutorialId, finished) VALUES ('" .. table.concat(TUTORIALS, "', 0), ('") .. "', 0)")
    for _, id in ipairs {...} do Sql("DELETE FROM tutorial_complete WHERE tutorialId = '" .. id .. "'") end
end

--- The long press that the hint "customizable_4" asks for, on the table itself: how far the table stands from the
--- hint's arrow depends on how large the room is drawn, which follows the screen's width where it is wider than 16:9.
function HoldTheTable()
    Hold("Table", 2)
end

--- Waits until the hint reads the text "tutorial_text_<key>" and stands still. Meanwhile it reads the story on.
function ReadHint(key)
    FollowStoryUntil(function()
        local hint = Find("TutorialPopup/Hint/Text")
        return hint and hint.text:gsub("<.->", "") == Localize("tutorial_text_" .. key):gsub("[%[%]]", "")
    end, "the hint " .. key, 90)
    Wait(0.9)
    Shot(key)
end

--- Taps the step away where the popup lets it be tapped away, never on what it shows.
function SkipHint(key)
    ReadHint(key)
    WaitFor("TutorialPopup/Next")
    Wait(0.6)
    Tap("TutorialPopup/Shade/SkipArea")
end

function SwapAsHinted(key, ...)
    ReadHint(key)
    Swap(...)
end

function TapAsHinted(key, path)
    ReadHint(key)
    Tap(path)
end

function WaitForTutorialEnd(id)
    WaitUntil(function() return #Sql("SELECT 1 FROM tutorial_complete WHERE tutorialId = '" .. id .. "'") > 0 end, "the record of " .. id)
end

--- The tutorials that a level starts with, and their steps. A step is the key of its text and, unless it is tapped away, the
--- swap that it asks for.
LEVEL_TUTORIALS = {
    [1] = {{"Match3"}, {"match3_0"}, {"match3_1"}, {"match3_2", 4, 4, 4, 3}, {"match3_3"}, {"match3_4"}},
    [2] = {{"ComboLine"}, {"comboLine_0", 6, 3, 7, 3}, {"comboLine_1", 7, 5, 6, 5}, {"comboLine_2"}},
    [3] = {{"ComboBomb"}, {"comboBomb_0", 3, 4, 3, 3}, {"comboBomb_1", 3, 3, 3, 4}, {"comboBomb_2"}},
    [4] = {{"AccumulativeBonus", "ComboRainbow"}, {"accumulativeBonus_0"}, {"accumulativeBonus_1"},
        {"comboRainbow_0", 7, 3, 6, 3}, {"comboRainbow_1", 6, 5, 7, 5}, {"comboRainbow_2"}},
    [5] = {{"Glass"}, {"glass_0"}, {"glass_1", 0, 3, 0, 2}},
    [7] = {{"Statuette"}, {"statuette_0", 3, 7, 2, 7}, {"statuette_1"}},
    [8] = {{"Hammer"}, {"hammer_0"}},
    [11] = {{"Chain"}, {"chain_0", 8, 4, 8, 5}},
    [16] = {{"Crate"}, {"crate_0"}},
    [21] = {{"Key"}, {"key_0"}},
    [25] = {{"Explosive"}, {"explosive_0"}},
    [26] = {{"Button"}, {"button_0"}},
    [32] = {{"Conveyor"}, {"conveyor_0"}},
    [41] = {{"Barrier"}, {"barrier_0"}},
    [52] = {{"Ice"}, {"ice_0"}},
    [65] = {{"Casket"}, {"casket_0"}},
    [80] = {{"Rock"}, {"rock_0"}},
    [94] = {{"Portal"}, {"portal_0"}, {"portal_1", 9, 3, 8, 3}},
    [120] = {{"SpiderWeb"}, {"web_0"}, {"web_1", 5, 0, 4, 0}},
}

--- Does what the tutorials of the level that is starting ask, until they are over and the board is the player's.
function FollowLevelTutorials(number)
    local tutorials = LEVEL_TUTORIALS[number][1]
    for _, step in ipairs {table.unpack(LEVEL_TUTORIALS[number], 2)} do
        (step[2] and SwapAsHinted or SkipHint)(table.unpack(step))
    end
    WaitForTutorialEnd(tutorials[#tutorials])
    WaitUntilGone("TutorialPopup")
    WaitForBoard()
end

function FollowFirstLevelTutorial() FollowLevelTutorials(1) end

--- Whether a step of the level's tutorials asks for a swap, which nothing else can end.
function AsksForASwap(number)
    for _, step in ipairs {table.unpack(LEVEL_TUTORIALS[number], 2)} do
        if step[2] then return true end
    end
    return false
end

--- Starts the game anew, in the study of the first chapter, for a player who has yet to see the tutorials named.
function LaunchBeforeTutorials(player, completedMissions, ...)
    for key, value in pairs(player) do SetPlayer(key, value) end
    BeginChapterOne(completedMissions, ...)
    Launch()
end

--- Taps the first of the paths that is within reach, and closes any other window, until the condition holds.
function TapOnUntil(condition, what, ...)
    local paths = {...}
    FollowStoryUntil(function()
        if condition() then return true end
        for _, path in ipairs(paths) do
            if TryTap(path) then return Wait(0.5) end
        end
        if State().window then TryTap("Windows/Close") end
    end, what, 60)
end
