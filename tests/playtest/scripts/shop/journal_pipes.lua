-- A pipe put in the place of a service's journal while the game runs freezes nothing: the log says that the journal is
-- no longer kept and why, and the purchase goes through.
local JOURNALS = {"analytics", "store"}

PrepareQuietStudy {level = 5, lives = 5}
LaunchIntoStudy()
local coins = Player().coins
for _, name in ipairs(JOURNALS) do
    RemoveData("Services/" .. name .. ".jsonl")
    MakeDataPipe("Services/" .. name .. ".jsonl")
end
Tap("CashPanel/Counter/Area")
WaitForWindow("Bank")
Tap(FindAll("BankWindow/Packs/CoinPackRenderer/Buy")[1])
WaitForWindow("PurchaseComplete")
Tap("PurchaseCompleteWindow/Accept")
WaitForWindow("Bank")
ExpectEqual(Player().coins, coins + 1000, "the coins after the purchase")
for _, name in ipairs(JOURNALS) do
    local told = Containing(LogLines(), "A journal is no longer kept: No file in the place of ")
    ExpectEqual(#Containing(told, "Services/" .. name .. ".jsonl"), 1, "the lines on the journal " .. name)
end
