-- A swap made in the first frame in which the board waits for a move is taken, whatever the board did before: after
-- a belt has carried its plates on, after a rocket or a bomb went off, after a shuffle.
local function level(rows, extra)
    return "level 32\nmoves 30\ncolors 25 25 25 25 0 0\ncollect 99 Red Crystal\n\n" .. table.concat(rows, "\n") .. "\n"
        .. (extra or "")
end
local function swaps()
    return Filter(RankMoves(), function(m) return m.from.x ~= m.to.x or m.from.y ~= m.to.y end)
end
-- Frame by frame, since a glance may miss the first frame.
local function firstFrameWhen(condition, what)
    for _ = 1, 30 * 60 do
        if condition() then return end
        Step(1)
    end
    error("waited 30 s in vain for " .. what)
end
local function doubleTap(x, y) return function() PlayMove {from = {x = x, y = y}, to = {x = x, y = y}} end end

local PLAIN = {". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."}
local CASES = {
    {"a belt", level(PLAIN, "\nbelt clockwise 0,5 to 5,5\n"), PlayBestMove},
    {"a rocket", level {". . . . . .", ". . . . . .", ". . - . . .", ". . . . . .", ". . . . . .", ". . . . . ."},
        doubleTap(2, 2)},
    {"a bomb", level {". . . . . .", ". . . . . .", ". . . . . .", ". . . @ . .", ". . . . . .", ". . . . . ."},
        doubleTap(3, 3)},
    {"a shuffle", level {"R G R G R G", "Y V Y V Y V", "R G R G R G", "Y V Y V Y V", "R G R G R G", "Y V Y V Y V"},
        function() end},
}

PreparePlayer {level = 31}
for _, case in ipairs(CASES) do
    local name, text, play = table.unpack(case)
    SetLevel(32, text)
    LaunchIntoPrologueLevel()
    WaitUntil(function() return Board() end, "the board of " .. name)
    if name ~= "a shuffle" then WaitForBoard() end
    local turns = Board().turns
    play()
    firstFrameWhen(function()
        return Board().waiting and (Board().turns > turns or name == "a shuffle") and #swaps() > 0
    end, "the board to wait after " .. name)
    Shot(name:gsub(" ", "_"))
    local before = Board().turns
    PlayMove(swaps()[1])
    WaitUntil(function() return Board().turns > before end, "the swap made as the board waited after " .. name, 10)
    Kill()
end
