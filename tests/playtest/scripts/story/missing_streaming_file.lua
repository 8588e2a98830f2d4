-- A file of the game's own pack that the story reads is named as a missing file of the game when it is gone and as a
-- damaged one when it is empty, not as a lost connection, and each retry reads it again: the opening comics'
-- description and the chapter's script.
ExpectError("ConnectionErrorHandler")
local cases = {
    {"Streaming/Data/s01c00_new/origin.txt", nil},
    {"Streaming/Data/s01c00_new/origin.txt", ""},
    {"Streaming/Scripts/s01c00_new/script.txt", nil},
    {"Streaming/Scripts/s01c00_new/script.txt", ""},
}
for _, case in ipairs(cases) do
    local file, text = case[1], case[2]
    local what = file .. (text and " emptied" or " removed")
    local key = text and "device_error_damaged_msg" or "device_error_missing_msg"
    local kept = ReadPack(file)
    Substitute(file, text)
    Start()
    for attempt = 1, 2 do
        local ok = WaitUntil(function() return FindTappable("UIAlertWindow/Ok") end, "the alert for " .. what, 60)
        local shown = Text("UIAlertWindow")
        Expect(shown:find(Localize(key):match("^[^{]*"), 1, true), "the words for " .. what)
        Expect(shown:find(file, 1, true), "the file named for " .. what)
        Expect(not shown:find(Localize("load_error_resources_request_failed_msg"), 1, true), "no word of the connection")
        if attempt == 1 then Shot("missing_streaming_file") end
        Tap(ok)
    end
    Kill()
    Substitute(file, kept)
    RemoveData("")
end
