-- A coin pack bought in the bank is granted exactly once wherever the game is killed: before the store answers, after it
-- has answered but before the grant is in the save, after the save has it but before the store has been told, and after.
-- Each time the game starts again, and the model, the save and the store's journal must agree on every transaction.
local PACK = "calverin.coins.pack_1"

local function savedCoins() return tonumber(Sql("SELECT value FROM player_param WHERE key = 'cash'")) end
local function savedTransactions() return tonumber(Sql("SELECT COUNT(*) FROM settings WHERE key LIKE 'transaction:%'")) end
local function delivered() return #Events("store", "purchased") + #Events("store", "redelivered") end

--- The store's transactions, each with the deliveries and confirmations that its records name.
local function transactions()
    local byId, ids = {}, {}
    for _, record in ipairs(Journal("store")) do
        if record.transaction then
            if not byId[record.transaction] then
                byId[record.transaction] = {purchased = 0, redelivered = 0, confirmed = 0}
                table.insert(ids, record.transaction)
            end
            byId[record.transaction][record.event] = byId[record.transaction][record.event] + 1
        end
    end
    return Map(ids, function(id) return byId[id] end)
end

--- Into the study. Tells whether a delivery at the start opened the purchase-complete window, which it taps away.
local function launch()
    local granted = false
    Launch()
    FollowStoryUntil(function()
        if TryTap("PurchaseCompleteWindow/Accept") then
            granted = true
            return false
        end
        return State().idle and FindTappable("CashPanel/Counter/Area")
    end, "the study")
    return granted
end

local function buyFirstPack()
    Tap("CashPanel/Counter/Area")
    WaitForWindow("Bank")
    Tap(FindAll("BankWindow/Packs/CoinPackRenderer/Buy")[1])
end

--- One frame at a time, so that nothing between two steps of the purchase is passed over.
local function stepUntil(condition, what)
    for _ = 1, 600 do
        if condition() then return end
        Step(1)
    end
    error("stepped 10 s in vain for " .. what)
end

--- After the restart: the model and the save hold the coins of `granted` packs, and each transaction that the store
--- delivered is in the save once and confirmed once.
local function expectGranted(coins, granted, what)
    WaitUntil(function() return #transactions() == #Events("store", "confirmed") end, "the store to be told, " .. what)
    Wait(1)
    ExpectEqual({Player().coins, savedCoins()}, {coins + 1000 * granted, coins + 1000 * granted}, "the coins " .. what)
    ExpectEqual(savedTransactions(), granted, "the transactions in the save " .. what)
    for _, counts in ipairs(transactions()) do
        ExpectEqual({counts.purchased, counts.confirmed}, {1, 1}, "the purchase and confirmation of a transaction " .. what)
    end
end

PrepareQuietStudy {level = 5, lives = 5}
launch()
local coins = Player().coins

-- Before the store answers: nothing has been sold, so nothing is granted or delivered later.
SetServiceMode("store", "Stall")
buyFirstPack()
Wait(1)
ExpectEqual({delivered(), Player().coins}, {0, coins}, "the deliveries and coins while the store is silent")
Kill()
SetServiceMode("store", "Answer")
Expect(not launch(), "no purchase-complete window at the start")
expectGranted(coins, 0, "after a kill before the store answered")
ExpectEqual(#Journal("store") - #Events("store", "initialized"), 0, "the store's records but its starts")

-- After the store has answered, before the grant is in the save: the store delivers the purchase again at the start.
buyFirstPack()
stepUntil(function() return delivered() == 1 end, "the store to sell the pack")
ExpectEqual({Player().coins, savedCoins(), savedTransactions(), #Events("store", "confirmed")}, {coins, coins, 0, 0},
            "the coins and confirmations when the store has answered")
Kill()
ExpectEqual({savedCoins(), savedTransactions()}, {coins, 0}, "the save after the kill")
Expect(launch(), "the purchase-complete window of the delivery at the start")
ExpectEqual(#Events("store", "redelivered"), 1, "the deliveries at the start")
expectGranted(coins, 1, "after a kill before the grant was saved")

-- After the grant is in the save, before the store has been told: the start delivers it again, and it is confirmed but
-- not granted a second time.
buyFirstPack()
stepUntil(function() return delivered() == 3 end, "the store to sell the pack")
-- The purchase is handed over a frame after the store's answer, and the save's work that then starts is finished by
-- the kill; its answer never arrives.
Step(1)
ExpectEqual({Player().coins, #Events("store", "confirmed")}, {coins + 1000, 1},
            "the coins and confirmations before the save has answered")
Kill()
ExpectEqual({savedCoins(), savedTransactions()}, {coins + 2000, 2}, "the save after the kill")
Expect(not launch(), "no purchase-complete window for a repeated delivery")
ExpectEqual(#Events("store", "redelivered"), 2, "the deliveries at the start")
expectGranted(coins, 2, "after a kill before the store was told")

-- After the store has been told, with the purchase-complete window still open: nothing is delivered again.
buyFirstPack()
WaitForWindow("PurchaseComplete")
ExpectEqual({Player().coins, savedCoins(), #Events("store", "confirmed")}, {coins + 3000, coins + 3000, 3},
            "the coins and confirmations of the last purchase")
Kill()
Expect(not launch(), "no purchase-complete window at the start")
ExpectEqual(delivered(), 5, "the deliveries after a kill once the store was told")
expectGranted(coins, 3, "after a kill once the store was told")
