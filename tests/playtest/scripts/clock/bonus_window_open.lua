-- The unlimited lives of the day-4 bonus reach the player as its window closes, and not while it is open; they then end
-- when the save has them end, from when the game service gave them. Their analytics event goes out at Collect too,
-- with the hour that the prize adds.
local function unlimitedEvents()
    return Filter(Map(Events("analytics", "item_acquired"), function(r) return r.params end),
        function(p) return p.item_type == "UnlimitedLives" end)
end

PrepareQuietStudy {level = 5, lives = 3, dailyBonusReceivedDay = 3, dailyBonusReceived = SaveTime(-86400)}
Start()
FollowStoryUntil(function() return State().window == "DailyBonus" end, "the daily bonus", 120)
WaitFor("DailyBonusWindow/Collect")
Wait(5)
ExpectEqual(SavedPlayer().unlimitedLives, true, "unlimited lives in the save as the window opens")
local lives = Player().lives
Expect(not Player().unlimitedLives and lives < 5, "the player's lives while the window is open: " .. lives)
ExpectEqual(#unlimitedEvents(), 0, "unlimited lives reported while the window is open")
Tap("DailyBonusWindow/Collect")
WaitUntilGone("DailyBonusWindow")
ExpectEqual({Player().unlimitedLives, Player().lives}, {true, 5}, "the player's lives once the bonus is collected")
Expect(UnlimitedLeft("collected") > 3500, "unlimited lives left once collected")
ExpectEqual(Map(unlimitedEvents(), function(p) return {p.amount, p.context} end), {{3600, "Prize"}},
    "the unlimited lives reported at Collect")
ExpectSaveAgrees("the bonus collected")

