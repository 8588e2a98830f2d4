-- A coin pack is bought in the bank, granted once, and still there after a restart; a purchase that the player cancels in
-- the store grants nothing and shows no alert.
local function savedCoins() return tonumber(Sql("SELECT value FROM player_param WHERE key = 'cash'")) end
local function openBank()
    Tap("CashPanel/Counter/Area")
    WaitForWindow("Bank")
end

PrepareQuietStudy {level = 5, lives = 5}
LaunchIntoStudy()
local coins = Player().coins
openBank()
Wait(1)
Shot("bank")
ExpectEqual(#FindAll("BankWindow/Packs/CoinPackRenderer/Buy"), 6, "the packs")
Expect(Find("BankWindow/=make-believe") or Find("BankWindow/=понарошку"), "the notice that no money is taken")

Tap(FindAll("BankWindow/Packs/CoinPackRenderer/Buy")[1])
WaitForWindow("PurchaseComplete")
Wait(1.5)
Shot("purchase_complete")
ExpectEqual(Text("PurchaseCompleteWindow/Amount"), "1000", "the coins gained")
Tap("PurchaseCompleteWindow/Accept")
WaitForWindow("Bank")
ExpectEqual({Player().coins, savedCoins()}, {coins + 1000, coins + 1000}, "the coins after the purchase")
ExpectEqual(Map(Filter(Journal("store"), function(r) return r.event ~= "initialized" end), function(r) return r.event .. " " .. r.product end),
            {"purchased calverin.coins.pack_1", "confirmed calverin.coins.pack_1"}, "the store's journal")
Tap("BankWindow/Close")
WaitUntilGone("BankWindow")

-- A restart delivers nothing again.
Kill()
LaunchIntoStudy()
ExpectEqual({Player().coins, #Events("store", "redelivered")}, {coins + 1000, 0}, "the coins and deliveries after a restart")

SetServiceMode("store", "Refuse")
openBank()
Tap(FindAll("BankWindow/Packs/CoinPackRenderer/Buy")[2])
WaitUntil(function() return Events("store", "purchaseFailed")[1] end, "the store to refuse")
Wait(1)
ExpectEqual({State().window, Player().coins}, {"Bank", coins + 1000}, "the window and the coins after a refusal")
Tap("BankWindow/Close")
WaitUntilGone("BankWindow")
