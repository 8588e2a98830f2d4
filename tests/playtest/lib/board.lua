-- Playing a level. Cells count from 0, from the top left.

function WaitForBoard(timeout) WaitUntil(function() return Board() and Board().waiting end, "the board to wait for a move", timeout) end

function Swap(x1, y1, x2, y2) Drag(Cell(x1, y1), Cell(x2, y2)) end

--- The point of the plain crystal nearest to the cell, one that a hammer or an explosive may strike: a rainbow may not be
--- struck, and the boosters taken along land where the seed puts them.
function PlainCellNear(x, y)
    local rows = {}
    for row in (BoardText() .. " / "):gmatch("(.-) / ") do table.insert(rows, row) end
    for distance = 0, 2 * #rows do
        for row = 0, #rows - 1 do
            local column = 0
            for symbol in rows[row + 1]:gmatch("%S+") do
                if math.abs(column - x) + math.abs(row - y) == distance and symbol:match("^[RGBYVO]$") then
                    return Cell(column, row)
                end
                column = column + 1
            end
        end
    end
    error("no plain crystal on the board")
end

--- Plays one of `RankMoves()`. One with both cells the same is the double tap on a combo.
function PlayMove(move)
    local from, to = move.from, move.to
    if from.x == to.x and from.y == to.y then
        Tap(Cell(from.x, from.y))
        Tap(Cell(from.x, from.y))
    else
        Swap(from.x, from.y, to.x, to.y)
    end
    Step(2)
end

--- A board without a move takes input for a moment before it shuffles, so this waits for a move as well.
function PlayBestMove()
    PlayMove(WaitUntil(function() return Board() and Board().waiting and RankMoves()[1] end, "a move on the board"))
end

--- The bot plays until the goals are met or the moves have run out. Tells whether it has won.
function PlayBoard()
    WaitForBoard()
    local function isWon() return #Filter(Board().goals, function(left) return left > 0 end) == 0 end
    WaitUntil(function()
        local move = Board().waiting and not isWon() and RankMoves()[1]
        if move then PlayMove(move) end
        return isWon() or Board().state == "OutOfMoves"
    end, "the end of the level", 900)
    return isWon()
end
