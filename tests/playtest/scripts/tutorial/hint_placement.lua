-- At every step of every tutorial, and at 16:9 (two sizes), 4:3, 21:9 (2520x1080, 2560x1080 and 3440x1440), 32:9
-- and in portrait, the hint lies wholly on the screen and covers none of the HUD's counters and buttons, none of what
-- the step shows, its cells and its highlighted elements, not the arrow that points at them, as far as it bobs, nor the
-- two cells between which the hand shows a swap that the step asks for, and none of the cells that its text speaks of;
-- on a level, it covers no cell of the board where the board leaves it room beside the cells, above or below them, as
-- high as the hint is and as wide as it grows at its narrowest, up to the top and the left edges; and the continue arrow of a step that the player taps on, once it has grown in and as
-- far as it pulses, stands clear of the screen's edges.
-- long

local SHAPES = {{1920, 1080}, {1280, 720}, {1024, 768}, {2520, 1080}, {2560, 1080}, {3440, 1440}, {3840, 1080},
    {1080, 1920}}

--- The blocks of cells that each step shows, as {x1, y1, x2, y2}.
local CELLS = {
    match3_1 = {{3, 3, 3, 3}, {5, 3, 5, 3}, {4, 3, 4, 4}},
    match3_2 = {{3, 3, 3, 3}, {5, 3, 5, 3}, {4, 3, 4, 4}},
    comboLine_0 = {{6, 3, 7, 3}, {7, 2, 7, 5}},
    comboLine_1 = {{6, 5, 7, 5}},
    comboBomb_0 = {{3, 3, 3, 4}, {3, 1, 3, 4}, {1, 3, 2, 3}},
    comboBomb_1 = {{3, 3, 3, 4}},
    comboRainbow_0 = {{6, 3, 7, 3}, {6, 1, 6, 5}},
    comboRainbow_1 = {{6, 5, 7, 5}},
    glass_0 = {{2, 2, 2, 2}},
    glass_1 = {{0, 2, 0, 3}, {1, 2, 2, 2}},
    statuette_0 = {{2, 5, 2, 6}, {2, 7, 3, 7}},
    statuette_1 = {{4, 2, 6, 7}, {8, 4, 9, 7}},
    chain_0 = {{8, 4, 8, 5}, {8, 6, 8, 7}},
    crate_0 = {{6, 2, 6, 2}},
    key_0 = {{0, 0, 0, 0}, {5, 1, 5, 1}, {10, 0, 10, 0}},
    button_0 = {{1, 4, 1, 4}},
    conveyor_0 = {{2, 3, 9, 3}, {2, 4, 2, 4}, {9, 4, 9, 4}, {2, 5, 9, 5}},
    barrier_0 = {{6, 1, 7, 1}},
    ice_0 = {{1, 4, 1, 4}},
    casket_0 = {{9, 2, 9, 2}},
    rock_0 = {{8, 5, 8, 5}},
    portal_0 = {{2, 7, 2, 7.8}, {8, 0.2, 8, 1}},
    portal_1 = {{8, 3, 8, 5}, {8, 3, 9, 3}},
    web_0 = {{3, 4, 3, 4}, {5, 4, 5, 4}, {4, 3, 4, 3}},
    web_1 = {{4, 0, 4, 4}, {4, 3, 4, 3}, {4, 0, 5, 0}},
}

--- The cells that a step's text speaks of beside those it shows, which its hint leaves uncovered where the screen has
--- room.
local EXPLAINED = {
    key_0 = {{0, 4, 1, 4}, {2, 5, 8, 5}, {9, 4, 10, 4}},
    glass_0 = {{1, 2, 6, 2}, {2, 3, 6, 4}},
    glass_1 = {{1, 2, 6, 2}, {2, 3, 6, 4}},
    statuette_0 = {{4, 2, 6, 7}, {8, 4, 9, 7}},
    statuette_1 = {{2, 5, 2, 6}},
}

--- The elements that a step highlights, beside the HUD.
local SHOWN = {
    investigation_1 = {"NotebookMissionView"},
    customizable_1 = {"Cage", "CustomizationPanel"},
    customizable_2 = {"Cage", "CustomizationPanel", "CustomizationConfirmButton"},
    customizable_4 = {"Table"},
    bombs_0 = {"StartLevelWindow/BoosterView[3]"},
    rainbow_0 = {"StartLevelWindow/BoosterView"},
    moves_0 = {"StartLevelWindow/BoosterView[2]"},
}

--- The HUD's counters and buttons on each screen. Those that a window hides are not found, and those that come back
--- while a step shows count as they stand once they have come in.
local HUD = {
    Game = {"GamePanel/Plaque/Ribbon", "GamePanel/Plaque/Moves", "GamePanel/Plaque/MoveCount", "GamePanel/Plaque/Goals",
        "GamePanel/Boosters/GamePanelBooster", "AccumulativeBonusBar", "GameSettingsButton"},
    Location = {"LivesPanel", "CashPanel", "StarsPanel", "EnigmaPanel", "LocationSettingsButton", "NotebookButton",
        "PlayButton"},
}

local shape
--- What was found amiss, all told at the end.
local faults = {}

local function check(condition, what)
    if not condition then
        Print("fault: " .. what)
        table.insert(faults, what)
    end
end

local function describe(object)
    return string.format("%s (%d to %d, %d to %d)", object.path:match("[^/]*$"), object.left, object.right, object.bottom,
        object.top)
end

--- The screen's rectangle of a block of cells, a pixel smaller on each side for the rounding.
local function cellsOnScreen(block)
    local origin, right, down = Cell(0, 0), Cell(1, 0), Cell(0, 1)
    local dx, dy = right.x - origin.x, down.y - origin.y
    local x1, y1, x2, y2 = table.unpack(block)
    local left, right = origin.x + (math.min(x1, x2) - 0.5) * dx, origin.x + (math.max(x1, x2) + 0.5) * dx
    local top, bottom = origin.y + (math.min(y1, y2) - 0.5) * dy, origin.y + (math.max(y1, y2) + 0.5) * dy
    return {path = string.format("cells %s", table.concat(block, ",")), left = left + 1, right = right - 1,
        bottom = bottom + 1, top = top - 1}
end

--- The board's cells on the screen, each a pixel smaller on each side, from the board as it stands.
local function boardCells()
    local cells, y = {}, 0
    for row in BoardText():gmatch("[^/]+") do
        local x = 0
        for mark in row:gmatch("%S+") do
            if mark ~= "_" then table.insert(cells, cellsOnScreen({x, y, x, y})) end
            x = x + 1
        end
        y = y + 1
    end
    return cells
end

local function overlapsAny(box, rects)
    for _, rect in ipairs(rects) do
        if Overlap(box, rect) then return true end
    end
    return false
end

-- Where it has no room beside the board's cells, the hint grows narrower, as far as its text's box keeps this share of
-- the width that it has on a screen 1080 high, 382 px.
local NARROWEST_TEXT = 0.6 * 382

--- The width of the hint grown as narrow as it may, in pixels.
local function narrowestWidth(hint)
    local size, text = ScreenSize(), Find("TutorialPopup/Hint/Text")
    local scale = math.min(size.x / 1920, size.y / 1080)
    return hint.right - hint.left - (text.right - text.left) + NARROWEST_TEXT * scale
end

--- Whether a box of the hint's height, as wide as the hint grows at its narrowest, fits on the screen, clear of the
--- board's cells and of what else the hint keeps clear of, and its margin clear of the bottom and the right edges,
--- which the continue arrow at its lower right corner reaches past: tried at every place against an edge of the screen
--- or of one of them.
local function roomOffTheBoard(hint, cells, keepClear)
    local size, width, height = ScreenSize(), narrowestWidth(hint), hint.top - hint.bottom
    local margin = 32 * shape[2] / 1080
    local all = {}
    for _, rect in ipairs(cells) do table.insert(all, rect) end
    for _, rect in ipairs(keepClear) do table.insert(all, rect) end
    local lefts, bottoms = {0, size.x - margin - width}, {margin, size.y - height}
    for _, rect in ipairs(all) do
        table.insert(lefts, rect.right + 1)
        table.insert(lefts, rect.left - 1 - width)
        table.insert(bottoms, rect.top + 1)
        table.insert(bottoms, rect.bottom - 1 - height)
    end
    for _, left in ipairs(lefts) do
        for _, bottom in ipairs(bottoms) do
            local box = {left = left, right = left + width, bottom = bottom, top = bottom + height}
            if left >= 0 and bottom >= margin and box.right <= size.x - margin and box.top <= size.y
                and not overlapsAny(box, all) then
                return true
            end
        end
    end
    return false
end

--- Reads the step's hint and checks where it stands; `swap`, {x1, y1, x2, y2}, is the swap that the step asks for.
local function checkHint(key, swap)
    ReadHint(key)
    local size = string.format("%dx%d", shape[1], shape[2])
    Shot(key .. "_" .. size)
    -- The hint's box holds its panel and the character who speaks.
    local hint = Find("TutorialPopup/Hint")
    local keepClear = {}
    for _, path in ipairs(HUD[State().screen] or {}) do
        for _, object in ipairs(FindAll(path)) do table.insert(keepClear, object) end
    end
    for _, path in ipairs(SHOWN[key] or {}) do table.insert(keepClear, Find(path)) end
    for _, block in ipairs(CELLS[key] or {}) do table.insert(keepClear, cellsOnScreen(block)) end
    for _, block in ipairs(EXPLAINED[key] or {}) do table.insert(keepClear, cellsOnScreen(block)) end
    if swap then
        for _, cell in ipairs {{swap[1], swap[2]}, {swap[3], swap[4]}} do
            table.insert(keepClear, cellsOnScreen({cell[1], cell[2], cell[1], cell[2]}))
        end
    end
    local arrow = Find("TutorialPopup/Arrow")
    if arrow then table.insert(keepClear, arrow) end
    check(OnScreen(hint), string.format("the hint %s on the screen at %s, not at %s", key, size, describe(hint)))
    for _, object in ipairs(keepClear) do
        check(not Overlap(hint, object),
            string.format("the hint %s clear at %s: %s covers %s", key, size, describe(hint), describe(object)))
    end
    -- A hint narrowed to fit beside the board takes its lines as evenly as its text allows, leaving no word alone
    -- on the last one.
    local text = Find("TutorialPopup/Hint/Text")
    if text.lines > 1 and text.right - text.left < 382 * math.min(shape[1] / 1920, shape[2] / 1080) - 1 then
        check(text.lastLineWords > 1, string.format("the narrowed hint %s at %s with a word alone on its last line",
            key, size))
    end
    -- The board comes in as the level starts to play; before that it lies behind the level's picture.
    if State().screen == "Game" and Board() and Board().state ~= "Ready" then
        local cells = boardCells()
        if overlapsAny(hint, cells) and roomOffTheBoard(hint, cells, keepClear) then
            check(false, string.format("the hint %s off the board at %s, where it has room: %s covers its cells", key,
                size, describe(hint)))
        end
    end
end

-- How far, in pixels of a screen 1080 high, the continue arrow keeps from the edges of the screen.
local EDGE_MARGIN = 20

-- The frames of one beat of the continue arrow at rest, which pulses once in 1.2 s.
local BEAT = 72

--- The box that the continue arrow fills at rest, once it has grown in, as far as it pulses over a beat.
local function arrowAtRest()
    WaitUntil(function() return Playing("TutorialPopup/Hint/Skip/Rig") == "Idle" end, "the continue arrow at rest")
    local box = Find("TutorialPopup/Next")
    for _ = 1, BEAT do
        Step(1)
        local now = Find("TutorialPopup/Next")
        box.left, box.bottom = math.min(box.left, now.left), math.min(box.bottom, now.bottom)
        box.right, box.top = math.max(box.right, now.right), math.max(box.top, now.top)
    end
    return box
end

local function skip(key)
    checkHint(key)
    WaitFor("TutorialPopup/Next")
    local next, margin, size = arrowAtRest(), EDGE_MARGIN * shape[2] / 1080, ScreenSize()
    check(next.left >= margin and next.bottom >= margin and next.right <= size.x - margin and next.top <= size.y - margin,
        string.format("the continue arrow of %s clear of the screen's edges at %dx%d, not at %s", key, shape[1],
            shape[2], describe(next)))
    Tap("TutorialPopup/Shade/SkipArea")
end

local function followLevel(number)
    local tutorials = LEVEL_TUTORIALS[number][1]
    for _, step in ipairs {table.unpack(LEVEL_TUTORIALS[number], 2)} do
        if step[2] then
            checkHint(step[1], {table.unpack(step, 2)})
            Swap(table.unpack(step, 2))
        else
            skip(step[1])
        end
    end
    WaitForTutorialEnd(tutorials[#tutorials])
end

local function launch(player, completedMissions, ...)
    for key, value in pairs(player) do SetPlayer(key, value) end
    BeginChapterOne(completedMissions, ...)
    Launch {width = shape[1], height = shape[2]}
end

for _, each in ipairs(SHAPES) do
    shape = each

    -- A new player: the first level, then the casebook.
    Start {width = shape[1], height = shape[2]}
    followLevel(1)
    WaitUntilGone("TutorialPopup")
    Expect(PlayBoard(), "the first level to be won")
    TapOnUntil(function() return State().screen == "Location" end, "the way back to the study", "Onward/Skip",
        "Windows/Continue")
    checkHint("investigation_0")
    Tap("NotebookButton")
    checkHint("investigation_1")
    Tap("Windows/ActionButton")
    checkHint("investigation_2")
    Tap("PlayButton")
    WaitForTutorialEnd("Investigation")
    Kill()
    RemoveData("")

    -- The levels that start with a tutorial.
    local numbers = {}
    for number in pairs(LEVEL_TUTORIALS) do if number > 1 then table.insert(numbers, number) end end
    table.sort(numbers)
    PreparePlayer()
    for _, number in ipairs(numbers) do
        launch({level = number - 1, lives = 5}, "", table.unpack(LEVEL_TUTORIALS[number][1]))
        TapOnUntil(Board, "level " .. number, "StartLevelWindow/Play", "Windows/Continue", "PlayButton")
        followLevel(number)
        Kill()
    end

    -- The boosters of the start window.
    for _, case in ipairs {{12, "Bombs", "bombs_0", 3}, {17, "Rainbow", "rainbow_0", 1}, {19, "Moves", "moves_0", 2}} do
        local level, booster, key, place = table.unpack(case)
        PreparePlayer()
        launch({level = level, lives = 5}, "", booster)
        TapOnUntil(function() return Find("StartLevelWindow") end, "the start window", "Windows/Continue",
            "BoosterUnlockedWindow/Continue", "PlayButton")
        checkHint(key)
        Tap(FindAll("StartLevelWindow/Boosters/Button")[place])
        WaitForTutorialEnd(booster)
        Kill()
    end

    -- The first choice of furniture.
    PreparePlayer()
    launch({level = 3, stars = 1}, "", "Customization")
    TapOnUntil(function() return State().window == "Notebook" end, "the casebook", "NotebookButton")
    Tap("Windows/ActionButton")
    checkHint("customizable_1")
    Tap(FindAll("CustomizationPanel/Area")[2])
    checkHint("customizable_2")
    Tap("CustomizationConfirmButton")
    WaitForTutorialEnd("Customization")
    Kill()

    -- Furniture that the player may change.
    PreparePlayer()
    Sql("DELETE FROM investigation_active_missions")
    Sql("DELETE FROM investigation_log")
    launch({level = 12}, "1,2,3,4,5", "UserCustomization")
    Tap("DailyBonusWindow/Collect")
    skip("customizable_3")
    checkHint("customizable_4")
    HoldTheTable()
    WaitForTutorialEnd("UserCustomization")
    Kill()
    RemoveData("")
end

Expect(#faults == 0, #faults .. " hints out of place:\n" .. table.concat(faults, "\n"))
