-- A new player goes from the first start to the end of the second chapter, touching only what the screen shows.
-- long

--- The swaps that the level tutorials ask for, by the key of their hint; the other hints are tapped away.
local SWAPS = {
    match3_2 = {4, 4, 4, 3},
    comboLine_0 = {6, 3, 7, 3}, comboLine_1 = {7, 5, 6, 5},
    comboBomb_0 = {3, 4, 3, 3}, comboBomb_1 = {3, 3, 3, 4},
    comboRainbow_0 = {7, 3, 6, 3}, comboRainbow_1 = {6, 5, 7, 5},
    glass_1 = {0, 3, 0, 2}, statuette_0 = {3, 7, 2, 7}, chain_0 = {8, 4, 8, 5},
}
--- The boosters of the start window that a hint points at, by their place in the row.
local BOOSTERS = {bombs_0 = 3, rainbow_0 = 1, moves_0 = 2}

local HINTS = {
    "match3_0", "match3_1", "match3_2", "match3_3", "match3_4", "comboLine_0", "comboLine_1", "comboLine_2", "comboBomb_0",
    "comboBomb_1", "comboBomb_2", "accumulativeBonus_0", "accumulativeBonus_1", "comboRainbow_0", "comboRainbow_1",
    "comboRainbow_2", "glass_0", "glass_1", "statuette_0", "statuette_1", "hammer_0", "chain_0", "crate_0", "key_0",
    "explosive_0", "button_0", "conveyor_0", "barrier_0", "ice_0", "bombs_0", "rainbow_0", "moves_0",
    "investigation_0", "investigation_1", "investigation_2",
    "customizable_1", "customizable_2", "customizable_3", "customizable_4",
}

--- The key of the hint on the screen. Texts are known once the game has loaded them.
local hints
local function hintShown()
    local hint = Find("TutorialPopup/Hint/Text")
    if not hint then return nil end
    if not hints then
        hints = {}
        for _, key in ipairs(HINTS) do hints[(Localize("tutorial_text_" .. key):gsub("[%[%]]", ""))] = key end
    end
    return hints[hint.text:gsub("<.->", "")]
end

--- Each hint shows once, and may linger a moment after its step has ended.
local seen = {}
local function followHint(key)
    seen[key] = true
    Wait(0.9)
    Shot(key)
    local swap, booster = SWAPS[key], BOOSTERS[key]
    if swap then
        Swap(table.unpack(swap))
    elseif booster then
        Tap(FindAll("StartLevelWindow/Boosters/Button")[booster])
    elseif key == "investigation_0" then
        Tap("NotebookButton")
    elseif key == "investigation_1" then
        Tap("Windows/ActionButton")
    elseif key == "investigation_2" then
        Tap("PlayButton")
    elseif key == "customizable_1" then
        Tap(FindAll("CustomizationPanel/Area")[2])
    elseif key == "customizable_2" then
        Tap("CustomizationConfirmButton")
    elseif key == "customizable_4" then
        local arrow = Find("TutorialPopup/Arrow")
        Hold({x = arrow.x + ScreenSize().y / 6, y = arrow.y}, 2)
    else
        WaitFor("TutorialPopup/Next")
        Wait(0.6)
        Tap {x = ScreenSize().x - 4, y = ScreenSize().y / 2}
    end
end

--- A window of the story or the shop that needs an answer, and what the player does there.
local function answerWindow(window)
    if window == "InputMouseName" then
        return TryTap("Windows/Ok")
    elseif window == "Customization" then
        if not seen.customization then Shot("customization") end
        seen.customization = true
        return TryTap(FindAll("CustomizationPanel/Area")[3] and "CustomizationConfirmButton")
    elseif window == "EnigmaQuestion" then
        return AnswerRiddle() or TryTap("PopupCanvasView/Close")
    elseif window == "StartLevel" then
        return TryTap("StartLevelWindow/Play")
    elseif window == "Notebook" then
        -- The window closes by itself once the star that pays has flown.
        if TryTap("NotebookWindow/ActionButton") then
            return WaitUntil(function() return State().window ~= "Notebook" end, "the task to begin")
        end
        return TryTap("NotebookWindow/Close")
    elseif window == "NotEnoughStars" then
        return TryTap("NotEnoughStarsWindow/Play")
    elseif window == "ActionTimerComplete" then
        -- The first chapter's timers run out as the clock goes on, and the second's are hurried with coins.
        if Story().chapter == 2 then return TryTap("ActionTimerCompleteWindow/Buy") end
        MoveClock(60)
        return TryTap("PopupCanvasView/Close")
    elseif window == "Lives" then
        MoveClock(3600)
        return TryTap("Windows/Close")
    end
    return TryTap("PopupCanvasView/Continue") or TryTap("PopupCanvasView/Collect") or TryTap("PopupCanvasView/Ok")
        or TryTap("PopupCanvasView/Close")
end

--- Waits out a running timer, as the phone's clock would.
local function waitForTimers()
    if FindTappable("LocationTimerMarker") then return TryTap("LocationTimerMarker") end
    MoveClock(60)
    return false
end

local function advance()
    local key = hintShown()
    if key and not seen[key] then return followHint(key) end
    -- Calverin offers his riddle in the same popup.
    local popup = Find("TutorialPopup/Hint/Text")
    if popup and popup.text == Localize("enigma_intro_window_text") then return TryTap("TutorialPopup/Shade/SkipArea") end
    -- A hint that is still being written, or one on its way out.
    if Find("TutorialPopup") then return end
    if Board() and Board().waiting and not State().window then
        if not PlayBoard() then Shot("lost_" .. (Player().level + 1)) end
        return
    end
    if TryTap("EndLevelPopupWindow/Skip") then return end
    if TapThroughStory() then return end
    local window = State().window
    -- A window takes a moment to answer a tap.
    if window then return answerWindow(window) and Wait(1) end
    if State().screen == "Location" and State().idle then
        return TryTap("NotebookButton") or TryTap("PlayButton") or waitForTimers()
    end
end

--- Every task of the last chapter is done, and the casebook says so.
local function storyDone()
    local story = Story()
    return story.chapter == 2 and story.progress == 100 and Find("=" .. Localize("end_chapter_title"))
end

Launch()
local chapter = 0
WaitUntil(function()
    if Story().chapter ~= chapter then
        chapter = Story().chapter
        Shot("chapter_" .. chapter)
    end
    if storyDone() then return true end
    advance()
end, "the end of the second chapter", 4 * 3600)
Wait(1)
Shot("end")
ExpectEqual({Story().season, Story().chapter}, {1, 2}, "the last chapter")
for _, id in ipairs {"Investigation", "Customization", "UserCustomization"} do
    Expect(#Sql("SELECT 1 FROM tutorial_complete WHERE tutorialId = '" .. id .. "'") > 0, "the tutorial " .. id)
end
