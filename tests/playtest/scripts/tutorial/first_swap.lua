-- The first level's guided swap makes exactly the line of three that its tutorial explains, on every board that the
-- refill brings around it: no longer line, and no rocket or prism, which nothing has explained yet, from the swap or
-- from what falls after it.
-- long
local BOARDS = 12

for board = 1, BOARDS do
    PreparePlayer {level = 0, lives = 5}
    BeginChapterOne("", "Match3")
    Launch()
    TapOnUntil(Board, "level 1", "StartLevelWindow/Play", "Windows/Continue", "PlayButton")
    local reds = Board().goals[1]
    SkipHint("match3_0")
    SkipHint("match3_1")
    SwapAsHinted("match3_2", 4, 4, 4, 3)
    -- The next hint waits for the board to come to rest.
    ReadHint("match3_3")
    Shot("first_swap_" .. board)
    local text = BoardText()
    Expect(not text:find("[-|@!*]"), "no combo after the first swap on board " .. board .. ": " .. text)
    local collected = reds - Board().goals[1]
    Expect(collected >= 3 and collected % 3 == 0, "lines of three reds only on board " .. board .. ": " .. collected)
    Kill()
    RemoveData("")
end
