-- Each level's tutorials can be finished by touching only what they show, and leave the board to the player. A tutorial
-- that asks for a swap is played on several boards, since the refill is random and its board must allow that swap.
-- long

--- Plays for each such level, beside the first.
local MORE_BOARDS = 3

PreparePlayer()
local numbers = {}
for number in pairs(LEVEL_TUTORIALS) do table.insert(numbers, number) end
table.sort(numbers)
for _, number in ipairs(numbers) do
    local tutorials = LEVEL_TUTORIALS[number][1]
    for _ = 0, AsksForASwap(number) and MORE_BOARDS or 0 do
        LaunchBeforeTutorials({level = number - 1, lives = 5}, "", table.unpack(tutorials))
        TapOnUntil(Board, "level " .. number, "StartLevelWindow/Play", "Windows/Continue", "PlayButton")
        FollowLevelTutorials(number)
        local turns = Board().turns
        PlayBestMove()
        WaitUntil(function() return Board().turns > turns end, "a free move on level " .. number)
        Expect(not Find("TutorialPopup"), "the tutorials of level " .. number .. " to run once")
        Kill()
    end
end
