-- The bank shows the packs at the store's own prices in hundredths: one at 0.99 stays on sale and can be bought, and one
-- that the store offers at no price is left out; those that it does not list cost 1.99.
Substitute("Streaming/Store/prices.json", [[{"currency": "USD", "symbol": "$", "prices": {
    "calverin.coins.pack_1": 99, "calverin.coins.pack_2": 7500, "calverin.coins.pack_3": 0}}]])
PrepareQuietStudy {level = 5, lives = 5}
LaunchIntoStudy()
local coins = Player().coins
Tap("CashPanel/Counter/Area")
WaitForWindow("Bank")
Wait(1)
Shot("bank_prices")
local packs = FindAll("BankWindow/Packs/CoinPackRenderer/Buy")
ExpectEqual(Map(packs, function(pack) return pack.text end), {"$0.99", "$75", "$1.99", "$1.99", "$1.99"}, "the prices")

Tap(packs[1])
WaitForWindow("PurchaseComplete")
Tap("PurchaseCompleteWindow/Accept")
WaitForWindow("Bank")
ExpectEqual({Player().coins, SavedPlayer().coins}, {coins + 1000, coins + 1000}, "the coins of the pack at 0.99")
