-- The lives window refills the lives for coins and sells unlimited ones; the refill is offered only while lives are missing.
local function saved(key) return Sql("SELECT value FROM player_param WHERE key = '" .. key .. "'") end
local function openLives()
    Tap("LivesPanel/Counter/Area")
    WaitForWindow("Lives")
    Wait(0.5)
end

PrepareQuietStudy {level = 5, lives = 0, livesRestore = SaveTime(120), cash = 1500}
LaunchIntoStudy()
local coins = Player().coins
openLives()
Shot("lives_empty")
Expect(Find("LivesWindow/EmptyTitle") and Find("LivesWindow/RestoreTimer"), "the empty look with the time to the next life")
Tap("LivesWindow/Refill")
WaitUntil(function() return Player().lives == 5 end, "the refill")
Wait(0.5)
Shot("lives_full")
ExpectEqual({Player().coins, saved("cash"), saved("lives")}, {coins - 1000, tostring(coins - 1000), "5"}, "the coins and lives after the refill")
Expect(Find("LivesWindow/FullTitle") and not Find("LivesWindow/Refill"), "the full look without a refill")
Tap("LivesWindow/Close")
WaitUntilGone("LivesWindow")

openLives()
Expect(not Find("LivesWindow/Refill"), "no refill when the lives are full")
Tap("LivesWindow/BuyUnlimited")
WaitForWindow("PurchaseComplete")
Wait(1.5)
Shot("unlimited_complete")
Expect(not Find("PurchaseCompleteWindow/Amount"), "no amount of coins for unlimited lives")
Tap("PurchaseCompleteWindow/Accept")
WaitForWindow("Lives")
Shot("lives_unlimited")
Expect(Find("LivesWindow/UnlimitedTitle") and Find("LivesWindow/UnlimitedTimer") and not Find("LivesWindow/Refill"), "the unlimited look without a refill")
Expect(saved("infLives") > SaveTime(23 * 3600), "unlimited lives for a day in the save")
ExpectEqual(Map(Events("store", "purchased"), function(r) return r.product end), {"calverin.lives.unlimited"}, "the store's purchases")
Tap("LivesWindow/Close")
WaitUntilGone("LivesWindow")
