-- A coin pack paid for in the store while the save's disk takes nothing more is told as the disk's trouble, and the
-- purchase is kept: each confirmation delivers it again, and once there is room it arrives, once, and the store hears
-- that it was delivered. Nothing of it is left for the next start.
local FILLER = "Internal/filler"
PrepareQuietStudy {level = 5, lives = 5}
LaunchIntoStudy()
local coins = Player().coins
Tap("CashPanel/Counter/Area")
WaitForWindow("Bank")
AllowError("No room left")
FillData(FILLER)
Tap(FindAll("BankWindow/Packs/CoinPackRenderer/Buy")[1])
local confirm = ExpectFileTrouble("device_error_no_room_msg", "/Internal.", "for the paid pack", "Working")
Wait(1)
Shot("paid_on_full_disk")
Tap(confirm)
confirm = ExpectFileTrouble("device_error_no_room_msg", "/Internal.", "while the disk is still full", "Working")
ExpectEqual(Player().coins, coins, "the coins while the save takes nothing")
RemoveData(FILLER)
Tap(confirm)
WaitForWindow("PurchaseComplete")
ExpectEqual(Text("PurchaseCompleteWindow/Amount"), "1000", "the coins gained")
Tap("PurchaseCompleteWindow/Accept")
WaitForWindow("Bank")
ExpectEqual({Player().coins, SavedPlayer().coins, #Events("store", "confirmed")}, {coins + 1000, coins + 1000, 1},
    "the coins and the store's confirmation once the save takes the purchase")

Kill()
LaunchIntoStudy()
ExpectEqual({Player().coins, #Events("store", "redelivered")}, {coins + 1000, 0}, "the coins and deliveries after a restart")
