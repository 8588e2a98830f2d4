-- The window loses the focus to another and gets it back in the middle of a gesture: what was under way is let go of
-- and counts as no tap and no swap, and the next gesture plays as ever. A press on the Play button, a press on a
-- crystal moved half-way to its neighbour, and a drag that has reached the neighbour and swaps, with the focus lost as
-- the swap begins. No error is logged on the way.
PrepareQuietStudy({level = 5, lives = 5, stars = 3})
LaunchIntoStudy()

local function loseFocus()
    SetFocus(false)
    Step(2)
    SetFocus(true)
    Step()
end

-- The Play button: pressed, the focus lost and back, released on it.
local play = Find("PlayButton")
Press(play)
loseFocus()
Release(play)
Wait(1)
ExpectEqual(State().window, nil, "the window after a press on Play cut short by the focus")
StartLevelFromStudy()

local function along(from, to, share)
    return {x = from.x + (to.x - from.x) * share, y = from.y + (to.y - from.y) * share}
end
local function aSwap()
    return WaitUntil(function()
        local swaps = Board().waiting
            and Filter(RankMoves(), function(m) return m.from.x ~= m.to.x or m.from.y ~= m.to.y end)
        return swaps and swaps[1]
    end, "a swap on the board")
end

-- Half-way to the neighbour, the focus lost and back, then on to the neighbour and released there.
local move = aSwap()
local from, to = Cell(move.from.x, move.from.y), Cell(move.to.x, move.to.y)
local turns, moves = Board().turns, Board().moves
Press(from)
MoveTo(along(from, to, 0.2))
MoveTo(along(from, to, 0.4))
loseFocus()
MoveTo(to)
Release(to)
Wait(2)
ExpectEqual(Board().turns, turns, "the turns after a drag cut short by the focus")
ExpectEqual(Board().moves, moves, "the moves after a drag cut short by the focus")

-- The drag reaches the neighbour, and the focus goes as the swap begins: the swap plays to its end.
move = aSwap()
from, to = Cell(move.from.x, move.from.y), Cell(move.to.x, move.to.y)
Press(from)
MoveTo(along(from, to, 0.3))
MoveTo(to)
SetFocus(false)
Step()
Release(to)
Wait(1)
SetFocus(true)
WaitUntil(function() return Board().turns == turns + 1 end, "the swap that began as the focus went", 5)
WaitForBoard()

-- The next gesture plays as ever.
move = aSwap()
Swap(move.from.x, move.from.y, move.to.x, move.to.y)
WaitUntil(function() return Board().turns == turns + 2 end, "the swap after the focus came back", 5)
