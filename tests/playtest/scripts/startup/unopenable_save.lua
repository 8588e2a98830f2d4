-- A save that cannot be opened for a cause on this device says what is wrong and where, in the player's language, and
-- is opened once the player has mended it and confirmed: a restart would not help. A plain file named Internal, where
-- the folder of the save belongs, stands for every such cause.
local SAVE = "Internal/calverin.sqlite"
ExpectError("ConnectionErrorHandler")
local function expectFileTrouble(key, place, what)
    local confirm = WaitUntil(function() return FindTappable("UIAlertWindow/Ok") end, "an alert " .. what)
    local text = Text("UIAlertWindow")
    Expect(text:find(Localize("device_error_title"), 1, true), "the title of the alert " .. what)
    Expect(text:find(Localize(key):match("^[^{]*"), 1, true), "the words of the alert " .. what)
    Expect(text:find(place, 1, true), "the place in the alert " .. what)
    Expect(not text:find(Localize("startup_failed_error_message"), 1, true), "no word of a restart " .. what)
    ExpectEqual(State().application, "Starting", "the state " .. what)
    return confirm
end

PreparePlayer {level = 7, cash = 1234}
Start()
WaitForStartup()
Quit()
local intact = ReadData(SAVE)
RemoveData("Internal")
WriteData("Internal", "not a folder")

Start()
expectFileTrouble("device_error_not_a_folder_msg", "/Internal", "in English")
Wait(1)
Shot("not_a_folder_en")
Kill()

Start {lang = "ru"}
Tap(expectFileTrouble("device_error_not_a_folder_msg", "/Internal", "in Russian"))
Wait(1)
Shot("not_a_folder_ru")
local confirm = expectFileTrouble("device_error_not_a_folder_msg", "/Internal", "after a confirmation")

RemoveData("Internal")
WriteData(SAVE, intact)
Tap(confirm)
WaitForStartup()
ExpectEqual({State().application, Player().level, Player().coins}, {"Ready", 7, 1234}, "the start with the save mended")
