-- On a screen held upright the board takes most of its width, with the counters above it and the boosters and the gear
-- below; on wider screens it stands between them as before. At every shape, the board lies wholly on the screen and
-- clear of the HUD with its frame a margin from the screen's edges, a swap aimed by what the board draws moves the cells that the player sees there, and the crystals
-- that it collects fly to the goal's icon.

local SHAPES = {{1080, 1920}, {768, 1024}, {1024, 768}, {1920, 1080}, {2560, 1080}, {3840, 1080}}
--- How much of an upright screen's width the board takes, frame and all.
local UPRIGHT_SHARE = {0.85, 0.95}
--- How near the frame may come to an edge of the screen, in the interface's pixels, which are those of a 1920x1080
--- screen: an upright screen leaves some 80 at its sides.
local EDGE_MARGIN = 60
local HUD = {"GamePanel/Plaque", "GamePanel/Boosters", "GameSettingsButton", "BonusRoom/AccumulativeBonusBar"}

--- The level's own board, nine columns or twelve, of crystals of four colours.
local LEVELS = {
    {name = "9x7", columns = 9, rows = 7},
    {name = "12x9", columns = 12, rows = 9},
}

local faults = {}
local function fault(text)
    Print("fault: " .. text)
    table.insert(faults, text)
end

local function describe(box) return string.format("%d to %d, %d to %d", box.left, box.right, box.bottom, box.top) end

--- The middle of a cell as the board draws it: the drawn board split evenly, which misses a cell's middle by no more
--- than the frame's width at the outer cells, a fifth of a cell.
local function drawnCell(board, level, x, y)
    local width, height = (board.right - board.left) / level.columns, (board.top - board.bottom) / level.rows
    return {x = board.left + (x + 0.5) * width, y = board.top - (y + 0.5) * height}
end

local function inside(point, box)
    return point.x >= box.left and point.x <= box.right and point.y >= box.bottom and point.y <= box.top
end

--- Plays a swap aimed at the cells as drawn, and follows the crystals that it collects in their flight: in each frame
--- in which fewer fly than before, one of those that flew in the frame before had reached the goal's icon. Gives how
--- many landed.
local function swapAndFollow(board, level, where)
    local move = WaitUntil(function()
        for _, each in ipairs(Board().waiting and RankMoves() or {}) do
            if each.from.x ~= each.to.x or each.from.y ~= each.to.y then return each end
        end
    end, "a swap on the board")
    local turns, goal = Board().turns, Find("GamePanel/GamePanelGoal/Icon")
    Drag(drawnCell(board, level, move.from.x, move.from.y), drawnCell(board, level, move.to.x, move.to.y))
    WaitUntil(function() return Board().turns > turns end, "the swap aimed by the drawn board " .. where, 2)

    local before, landings = {}, 0
    WaitUntil(function()
        local flying = FindAll("UIAnimations/Crystal")
        if #flying < #before then
            local landed = false
            for _, crystal in ipairs(before) do landed = landed or inside(crystal, goal) end
            if landed then landings = landings + 1 else fault("a crystal gone short of the goal's icon " .. where) end
        end
        before = flying
        return Board().waiting and #flying == 0
    end, "the board to settle " .. where, 10)
    return landings
end

for _, shape in ipairs(SHAPES) do
    for _, level in ipairs(LEVELS) do
        local where = string.format("on the %s board at %dx%d", level.name, shape[1], shape[2])
        local rows = string.rep("\n" .. string.rep(". ", level.columns), level.rows)
        SetLevel(16, "level 16\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 30 Red Crystal\n" .. rows .. "\n")
        PreparePlayer {level = 15}
        LaunchIntoPrologueLevel {width = shape[1], height = shape[2]}
        FollowStoryUntil(function() return Board() and Board().waiting end, "the board " .. where)
        Shot(string.format("board_%s_%dx%d", level.name, shape[1], shape[2]))

        local board, screen = FindDrawn("FieldContainer/Field/Tiles"), ScreenSize()
        local share = (board.right - board.left) / screen.x
        Print(string.format("the board takes %.1f %% of the width %s", 100 * share, where))
        if shape[1] < shape[2] and (share < UPRIGHT_SHARE[1] or share > UPRIGHT_SHARE[2]) then
            fault(string.format("the board takes %.1f %% of the width %s", 100 * share, where))
        end
        if not OnScreen(board) then fault("the board (" .. describe(board) .. ") off the screen " .. where) end
        local unit = math.min(screen.x / 1920, screen.y / 1080)
        local margin = math.min(board.left, board.bottom, screen.x - board.right, screen.y - board.top) / unit
        if margin < EDGE_MARGIN then
            fault(string.format("the board (%s) %.0f from an edge of the screen %s", describe(board), margin, where))
        end
        for _, path in ipairs(HUD) do
            for _, part in ipairs(FindAll(path)) do
                if Overlap(board, part) then
                    fault(string.format("the board (%s) under %s (%s) %s", describe(board), path, describe(part), where))
                end
            end
        end
        local landings = 0
        for _ = 1, 4 do
            landings = landings + swapAndFollow(board, level, where)
            if landings > 0 then break end
        end
        if landings == 0 then fault("no crystal flew to the goal in four swaps " .. where) end
        Kill()
        RemoveData("")
    end
end

Expect(#faults == 0, #faults .. " faults:\n" .. table.concat(faults, "\n"))
