-- Run by stuck_disk.sh once the disk of the save takes nothing more, being only readable or full. The start says what
-- is wrong and names the save's folder, in the player's language, since a restart cannot mend it; each confirmation
-- opens the save again, and once there is room the game starts with the save as it was.
local FILLER = "Internal/filler"
local full = ReadData(FILLER) ~= nil
local key = full and "device_error_no_room_msg" or "device_error_unwritable_msg"
ExpectError("ConnectionErrorHandler")
local function expectFileTrouble(what)
    local confirm = WaitUntil(function() return FindTappable("UIAlertWindow/Ok") end, "an alert " .. what)
    local text = Text("UIAlertWindow")
    Expect(text:find(Localize("device_error_title"), 1, true), "the title of the alert " .. what)
    Expect(text:find(Localize(key):match("^[^{]*"), 1, true), "the words of the alert " .. what)
    Expect(text:find("/Internal.", 1, true), "the save's folder in the alert " .. what)
    Expect(not text:find(Localize("startup_failed_error_message"), 1, true), "no word of a restart " .. what)
    ExpectEqual(State().application, "Starting", "the state " .. what)
    return confirm
end
local shot = full and "full_disk" or "read_only_disk"

Start()
expectFileTrouble("in English")
Wait(1)
Shot(shot .. "_en")
Kill()

Start {lang = "ru"}
Tap(expectFileTrouble("in Russian"))
Wait(1)
Shot(shot .. "_ru")
local confirm = expectFileTrouble("after a confirmation")
if full then
    RemoveData(FILLER)
    Tap(confirm)
    WaitForStartup()
    ExpectEqual({State().application, Player().level, Player().coins}, {"Ready", 7, 1234}, "the start with room again")
end
