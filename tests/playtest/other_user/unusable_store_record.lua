-- A purchase paid for that waits in the store's record is never dropped in silence. A record that cannot be read is
-- told at the start as the file's trouble and left as it is; once it can be read the confirmation delivers what it
-- holds, once. A record that cannot be written in play is told so at the purchase. Run by other_user.sh as an ordinary
-- user, whom file modes stop.
local RECORD = "Services/store.json"
local PACK = "calverin.coins.pack_1"
local function sound(number) return '{"transactionCount": 1, "pending": {"' .. PACK .. '": "local-1-' .. number .. '"}}' end

--- The alert of a file's trouble, whatever the state of the start.
local function expectTrouble(key, what)
    local confirm = WaitUntil(function() return FindTappable("UIAlertWindow/Ok") end, "an alert " .. what)
    local text = Text("UIAlertWindow")
    Expect(text:find(Localize("device_error_title"), 1, true), "the title of the alert " .. what)
    Expect(text:find(Localize(key):match("^[^{]*"), 1, true), "the words of the alert " .. what)
    Expect(text:find(RECORD, 1, true), "the record in the alert " .. what)
    return confirm
end

ExpectError("Connection error handler received an error")
AllowError("Purchase service initialize failed")
PrepareQuietStudy {level = 5, lives = 5}
LaunchIntoStudy()
local coins = Player().coins
Kill()

-- A damaged record is the store's, which no reinstall mends: it is told as such, in either language.
local cases = {
    {"a damaged record", function() WriteData(RECORD, '{"pending": {"') end, "device_error_damaged_store_record_msg"},
    {"an empty record", function() WriteData(RECORD, "") end, "device_error_damaged_store_record_msg", "ru"},
    {"a folder", function() RemoveData(RECORD); WriteData(RECORD .. "/inside", "") end, "device_error_not_a_file_msg"},
    {"a record that may not be read", function() WriteData(RECORD, sound(4)); SetDataMode(RECORD, "000") end,
     "device_error_unreadable_file_msg"},
}
for number, case in ipairs(cases) do
    local what, spoil, key, lang = case[1], case[2], case[3], case[4] or "en"
    spoil()
    local readable = number < 4
    local spoilt = readable and ReadData(RECORD)
    Start {lang = lang}
    local confirm = expectTrouble(key, "for " .. what)
    Shot("store_record_" .. number)
    Tap(confirm)
    confirm = expectTrouble(key, "while it is still " .. what)
    if readable then
        ExpectEqual(ReadData(RECORD), spoilt, "the record while it is " .. what)
        RemoveData(RECORD)
        WriteData(RECORD, sound(number))
    else
        SetDataMode(RECORD, "644")
        ExpectEqual(ReadData(RECORD), sound(number), "the record while it is " .. what)
    end
    Tap(confirm)
    FollowStoryUntil(function()
        TryTap("PurchaseCompleteWindow/Accept")
        return SavedPlayer().coins == coins + 1000 * number and not Find("PurchaseCompleteWindow")
    end, "the delivery once the record can be read, after " .. what)
    ExpectEqual(#Events("store", "confirmed"), number, "the confirmations after " .. what)
    Kill()
end

-- In play: a record that cannot be written refuses the purchase with the word of what keeps it, before it is paid; each
-- confirmation makes it again, and once the record can be written it goes through, once.
LaunchIntoStudy()
ExpectEqual(Player().coins, coins + 4000, "the coins after a restart")
coins = coins + 4000
local inPlay = {
    {"a folder that may not be written", function() SetDataMode("Services", "555") end,
     function() SetDataMode("Services", "755") end, "device_error_unwritable_msg", "/Services."},
    {"a folder in the record's place", function() RemoveData(RECORD); WriteData(RECORD .. "/inside", "") end,
     function() RemoveData(RECORD) end, "device_error_not_a_file_msg", RECORD},
}
for number, case in ipairs(inPlay) do
    local what, spoil, mend, key, place = case[1], case[2], case[3], case[4], case[5]
    Tap("CashPanel/Counter/Area")
    WaitForWindow("Bank")
    spoil()
    Tap(FindAll("BankWindow/Packs/CoinPackRenderer/Buy")[1])
    for _, told in ipairs {"", ", told again"} do
        local confirm = WaitUntil(function() return FindTappable("UIAlertWindow/Ok") end, "the alert for " .. what .. told)
        local text = Text("UIAlertWindow")
        Expect(text:find(Localize(key):match("^[^{]*"), 1, true), "the words of the alert for " .. what .. told)
        Expect(text:find(place, 1, true), "the place in the alert for " .. what .. told)
        ExpectEqual(SavedPlayer().coins, coins, "the coins while the record cannot be written, " .. what)
        if told ~= "" then mend() end
        Tap(confirm)
    end
    WaitForWindow("PurchaseComplete")
    Tap("PurchaseCompleteWindow/Accept")
    WaitForWindow("Bank")
    coins = coins + 1000
    ExpectEqual({Player().coins, SavedPlayer().coins}, {coins, coins}, "the coins of the pack, once, after " .. what)
    Tap("BankWindow/Close")
    WaitUntilGone("BankWindow")
end
Kill()
LaunchIntoStudy()
ExpectEqual(Player().coins, coins, "the coins after a restart, once each")
