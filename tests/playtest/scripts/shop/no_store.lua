-- The game starts without waiting for the store, and runs without one: a store that never answers or refuses to start
-- leaves the study and its counters working, and the bank says that it cannot open.
PrepareQuietStudy {level = 5, lives = 5}
SetServiceMode("store", "Stall")
LaunchIntoStudy()
Kill()

SetServiceMode("store", "Refuse")
ExpectError("Purchase service initialize failed")
LaunchIntoStudy()
ExpectEqual(Map(Journal("store"), function(record) return record.event end), {"initializeFailed"}, "the store's records")
local coins = Player().coins
ExpectError("Item prices not available")
Tap("CashPanel/Counter/Area")
WaitForWindow("Alert")
Expect(Find("UIAlertWindow/=" .. Localize("window_error_prepare_failed_msg")), "the alert that the bank cannot open")
Tap("UIAlertWindow/Ok")
WaitUntil(function() return not State().window end, "the alert to close")
ExpectEqual({Player().coins, SavedPlayer().coins}, {coins, coins}, "the coins")

-- Once the store starts again, so does the bank.
Kill()
SetServiceMode("store", "Answer")
LaunchIntoStudy()
Tap("CashPanel/Counter/Area")
WaitForWindow("Bank")
