-- The star and the coins of a won level land on the counters of the top bar, which count up to what the player now has
-- and stay on the screen until they have shown it.
SetLevel(16, "level 16\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 3 Red Crystal\n" .. string.rep("\n. . . . . .", 6) .. "\n")
PreparePlayer {level = 15}
LaunchIntoPrologueLevel()
local before = Player()
FollowStoryUntil(function() return Board() and Board().waiting end, "the board")
Expect(PlayBoard(), "the bot to win")
WaitFor("EndLevelPopupWindow/=" .. Localize("end_level_popup_praise"), 120)
-- The button answers once the whole result has come in.
Wait(2)
Tap("EndLevelPopupWindow/Skip")

-- The values that each counter shows on the screen, in turn, and for how many frames the last one stays.
local shown = {coins = {}, stars = {}}
local lastFrames = 0
local function read(panel, into)
    local value = Find(panel .. "/Counter/Value")
    if not value or not OnScreen(value) then return false end
    local count = tonumber(value.text)
    if into[#into] ~= count then
        table.insert(into, count)
        lastFrames = 0
    end
    lastFrames = lastFrames + 1
    return true
end
WaitUntil(function()
    read("StarsPanel", shown.stars)
    local onScreen = read("CashPanel", shown.coins)
    return not onScreen and Player().coins > before.coins
end, "the top bar to leave once the prizes are in", 10)

local after = Player()
Expect(after.stars > before.stars and after.coins > before.coins, "stars and coins for the win")
ExpectEqual({shown.coins[1], shown.coins[#shown.coins]}, {before.coins, after.coins}, "the first and last coins shown")
ExpectEqual({shown.stars[1], shown.stars[#shown.stars]}, {before.stars, after.stars}, "the first and last stars shown")
Expect(#shown.coins > 2, "the coins counted up, not " .. Show(shown.coins))
Expect(lastFrames >= 15, "the coins shown for a moment before the bar leaves, not " .. lastFrames .. " frames")
