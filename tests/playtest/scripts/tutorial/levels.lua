-- Each level's tutorials can be finished by touching only what they show, and leave the board to the player.
-- long

PreparePlayer()
local numbers = {}
for number in pairs(LEVEL_TUTORIALS) do table.insert(numbers, number) end
table.sort(numbers)
for _, number in ipairs(numbers) do
    LaunchBeforeTutorials({level = number - 1, lives = 5}, "", table.unpack(LEVEL_TUTORIALS[number][1]))
    TapOnUntil(Board, "level " .. number, "StartLevelWindow/Play", "Windows/Continue", "PlayButton")
    FollowLevelTutorials(number)
    local turns = Board().turns
    PlayBestMove()
    WaitUntil(function() return Board().turns > turns end, "a free move on level " .. number)
    Kill()
end
