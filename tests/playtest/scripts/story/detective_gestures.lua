-- The detective's gestures that need something in his paws: left alone he writes in his notebook, and after a win
-- he may wave a flag. Each thing is shown only while its gesture wants it.

local function held(prop) return Find("Calverin/" .. prop) end

PrepareQuietStudy({level = 3})
LaunchIntoStudy({console = true})
WaitUntil(function() return held("Notebook") end, "the notebook", 600)
WaitUntil(function() return held("Pencil") end, "the pencil", 1)
Shot("notebook")
WaitUntil(function() return not held("Notebook") and not held("Pencil") end, "the notebook to be put away", 4)

--- Wins the next level by many moves, which the detective greets; tells whether he waved the flag on the way back.
local function waved()
    StartNextLevel()
    FollowStoryUntil(function() return Board() and Board().waiting end, "the board")
    Console("Win 20")
    local function answerWindows()
        return TryTap("EndLevelPopupWindow/Skip") or TryTap("PopupCanvasView/Continue") or TryTap("RateAppNewWindow/Close")
    end
    for _ = 1, 60 * 20 do
        answerWindows()
        if held("Flag") then return true end
        Step()
    end
    FollowStoryUntil(function() return not answerWindows() and State().idle and FindTappable("PlayButton") end, "the study")
    return false
end

local wins = 1
while not waved() do
    wins = wins + 1
    Expect(wins <= 12, "a flag within a dozen wins")
end
Shot("flag")
WaitUntil(function() return not held("Flag") end, "the flag to be put away", 4)
