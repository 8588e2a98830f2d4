-- A drag that ends on a neighbour swaps however quick the hand was: when the press, the moves and the release reach the
-- game within one frame or two, each of them still reaches the board, in order; and the crystal that was pressed is
-- the one that swaps, also where the first move that the game sees lies on the neighbour already and the last beyond.
-- A slow drag and a tap on each crystal swap as they did. Each gesture plays the least of the moves on the first level,
-- so that the level goes on.
PreparePlayer()
LaunchBeforeTutorials({level = 0, lives = 5}, "")
TapOnUntil(Board, "level 1", "StartLevelWindow/Play", "Windows/Continue", "PlayButton")

local function along(from, to, share)
    return {x = from.x + (to.x - from.x) * share, y = from.y + (to.y - from.y) * share}
end

local GESTURES = {
    {"a flick sent in one frame", function(from, to)
        PointerFrame {{press = from}, {move = along(from, to, 0.3)}, {move = along(from, to, 0.7)}, {move = to},
            {release = to}}
    end},
    {"a flick over two frames", function(from, to)
        PointerFrame {{press = from}, {move = along(from, to, 0.4)}}
        PointerFrame {{move = along(from, to, 0.8)}, {release = to}}
    end},
    {"a flick pressed in one frame and moved and released in the next", function(from, to)
        Press(from)
        PointerFrame {{move = along(from, to, 0.2)}, {move = along(from, to, 0.6)}, {move = to}, {release = to}}
    end},
    {"a flick whose first move lands on the neighbour", function(from, to)
        Press(from)
        MoveTo(along(from, to, 0.6))
        MoveTo(along(from, to, 1.6))
        Release(along(from, to, 1.6))
    end},
    {"a slow drag", function(from, to) Drag(from, to, 12) end},
    {"a tap on each crystal", function(from, to)
        Tap(from)
        Tap(to)
    end},
}

for _, gesture in ipairs(GESTURES) do
    local name, play = table.unpack(gesture)
    local move = WaitUntil(function()
        local swaps = Board().waiting and Filter(RankMoves(), function(m) return m.from.x ~= m.to.x or m.from.y ~= m.to.y end)
        return swaps and swaps[#swaps]
    end, "a swap on the board")
    local turns = Board().turns
    play(Cell(move.from.x, move.from.y), Cell(move.to.x, move.to.y))
    WaitUntil(function() return Board().turns > turns end, "the swap of " .. name, 2)
    if name == "a flick sent in one frame" then Shot("flick") end
    ExpectEqual(Board().state, "Playing", "the state after " .. name)
end
