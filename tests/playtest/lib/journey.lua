-- A new player's way through the game, touching only what the screen shows: ○ `PlayOn()` does the next thing.

--- The hints that are not steps of a level's tutorials: the boosters of the start window, by their place in the row,
--- and the tutorials of the study.
local BOOSTERS = {bombs_0 = 3, rainbow_0 = 1, moves_0 = 2}
local STUDY_HINTS = {"investigation_0", "investigation_1", "investigation_2", "customizable_1", "customizable_2",
    "customizable_3", "customizable_4"}

--- The swap that each step of a level's tutorial asks for, by the key of its hint; the other hints are tapped away. Made
--- on first use, since this file runs before the one of the tutorials.
local SWAPS, HINTS
local function collectHints()
    SWAPS, HINTS = {}, {}
    for _, tutorials in pairs(LEVEL_TUTORIALS) do
        for _, step in ipairs {table.unpack(tutorials, 2)} do
            table.insert(HINTS, step[1])
            if step[2] then SWAPS[step[1]] = {table.unpack(step, 2)} end
        end
    end
    for key in pairs(BOOSTERS) do table.insert(HINTS, key) end
    for _, key in ipairs(STUDY_HINTS) do table.insert(HINTS, key) end
end

--- The key of the hint on the screen. Texts are known once the game has loaded them.
local hints
local function hintShown()
    local hint = Find("TutorialPopup/Hint/Text")
    if not hint then return nil end
    if not hints then
        collectHints()
        hints = {}
        for _, key in ipairs(HINTS) do hints[(Localize("tutorial_text_" .. key):gsub("[%[%]]", ""))] = key end
    end
    return hints[hint.text:gsub("<.->", "")]
end

--- The hints followed so far, each once: a hint may linger a moment after its step has ended, but once gone it must not
--- come back.
HintsSeen = {}
local current

--- After a kill the tutorials that were not over begin again, and their hints show anew. With `seconds`, only the hints
--- followed longer ago than that are forgotten, so that one whose step something else kept from ending is followed again.
function ForgetHints(seconds)
    for key, frame in pairs(HintsSeen) do
        if not seconds or type(frame) == "number" and Frame() - frame > seconds * 60 then HintsSeen[key] = nil end
    end
    if not seconds then current = nil end
end

local function followHint(key)
    HintsSeen[key] = Frame()
    Wait(0.9)
    -- A step that a random player has ended gives way to the next while its hint is still being written.
    if hintShown() ~= key then return end
    Shot(key)
    local swap, booster = SWAPS[key], BOOSTERS[key]
    if swap then
        Swap(table.unpack(swap))
    elseif booster then
        Tap(FindAll("StartLevelWindow/Boosters/Button")[booster])
    elseif key == "investigation_0" then
        Tap("NotebookButton")
    elseif key == "investigation_1" then
        Tap("NotebookMissionView/ActionButton")
    elseif key == "investigation_2" then
        Tap("PlayButton")
    elseif key == "customizable_1" then
        Tap(FindAll("CustomizationPanel/Area")[2])
    elseif key == "customizable_2" then
        Tap("CustomizationConfirmButton")
    elseif key == "customizable_4" then
        HoldTheTable()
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
        if not HintsSeen.customization then Shot("customization") end
        HintsSeen.customization = true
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
        return TryTap("LivesWindow/Close")
    end
    return TryTap("PopupCanvasView/Continue") or TryTap("PopupCanvasView/Collect") or TryTap("PopupCanvasView/Ok")
        or TryTap("PopupCanvasView/Accept") or TryTap("PopupCanvasView/Close")
end

--- Waits out a running timer, as the phone's clock would.
local function waitForTimers()
    if FindTappable("LocationTimerMarker") then return TryTap("LocationTimerMarker") end
    MoveClock(60)
    return false
end

--- Does the next thing that the screen asks for: follows a hint, plays the board, reads the story on, answers a window,
--- or opens the casebook or the next level.
function PlayOn()
    local key = hintShown()
    if key ~= current then
        Expect(not (key and HintsSeen[key]), "the hint " .. tostring(key) .. " to show only once")
        current = key
    end
    if key and not HintsSeen[key] then return followHint(key) end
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
        -- Once the case is closed the casebook has nothing more to buy, and the levels go on.
        if Story().chapter == 2 and Story().progress == 100 then return TryTap("PlayButton") end
        return TryTap("NotebookButton") or TryTap("PlayButton") or waitForTimers()
    end
end

--- Every task of the last chapter is done, and the casebook says so.
function StoryDone()
    local story = Story()
    return story.chapter == 2 and story.progress == 100 and Find("=" .. Localize("end_chapter_title"))
end
