-- One level played again and again, won with boosters taken along and on the board and lost when its moves run out,
-- leaves nothing behind: once the pools are warm, no class gains objects round after round.
local LEVEL, ROUNDS, WARM_UP = 31, 8, 2

PreparePlayer {level = LEVEL - 1}
for _, booster in ipairs {"Bombs", "Explosive", "Hammer", "Moves", "Rainbow"} do SetBoosters(booster, 3 * ROUNDS) end
SetLevel(LEVEL, "level " .. LEVEL .. "\nmoves 3\ncolors 25 25 25 25 0 0\ncollect 900 Red Crystal\n"
    .. string.rep("\n. . . . . .", 6) .. "\n")
LaunchIntoPrologueLevel {console = true}
WaitForBoard()
LeaveLevelForStudy()
Console("SetUnlimitedLives 36000")

--- From the location to the board, with every booster of the start window taken along.
local function startLevel()
    Tap("PlayButton")
    WaitForWindow("StartLevel")
    for _, button in ipairs(FindAll("StartLevelWindow/Boosters/Button")) do Tap(button) end
    Tap("StartLevelWindow/Play")
    WaitForBoard()
end

--- The hammer and the explosive on the board, a move, and the win with moves left for the bonus.
local function win()
    startLevel()
    for place = 1, 2 do
        Tap(FindAll("GamePanelBooster/Button")[place])
        Wait(1)
        Tap(PlainCellNear(2, 3))
        WaitForBoard()
    end
    Console("Win 2")
    WaitUntil(function() return not TryTap("EndLevelPopupWindow/Skip") and State().screen == "Location" end, "the location", 120)
    ExpectEqual(Player().level, LEVEL, "the level after the win")
    Console("SetNextLevel " .. LEVEL)
end

local function lose()
    startLevel()
    Expect(not PlayBoard(), "the moves to run out")
    Tap("AddMovesWindow/Close")
    WaitForWindow("StartLevel")
    Tap("StartLevelWindow/Close")
    WaitUntil(function() return State().screen == "Location" and State().idle and #State().windows == 0 end, "the location")
end

-- A pooled view makes its animation state when it first plays, and the deeper views of a pool first play when a round
-- happens to need more of them at once, so a class may still gain a few objects after the warm-up, now and then and
-- never more than its views; what a round leaves behind would grow in every round.
local previous, rising = {}, {}
for round = 1, ROUNDS do
    win()
    lose()
    Wait(5)
    local counts = Memory().byClass
    for name, count in pairs(counts) do
        if round == WARM_UP + 1 then
            rising[name] = count > (previous[name] or 0) and 1 or nil
        elseif round > WARM_UP + 1 and rising[name] then
            rising[name] = count > previous[name] and rising[name] + 1 or nil
        end
    end
    for name in pairs(rising) do
        if not counts[name] then rising[name] = nil end
    end
    previous = counts
end
local leaking = {}
for name, rounds in pairs(rising) do table.insert(leaking, name .. " " .. previous[name]) end
ExpectEqual(leaking, {}, "the classes with more objects after each of the last " .. ROUNDS - WARM_UP .. " rounds")
-- Those taken along go with each play, those on the board with each win.
ExpectEqual(Player().boosters, {Bombs = ROUNDS, Explosive = 2 * ROUNDS, Hammer = 2 * ROUNDS, Moves = ROUNDS,
    Rainbow = ROUNDS}, "the boosters left")
