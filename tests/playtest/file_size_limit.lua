-- Run by file_size_limit.sh under a limit on the size of each file that the game writes. A write past it is refused
-- and told as past that limit, where the signal of the limit ended the game: at 900 KB the intro video that a new
-- player's start copies would pass it, which the alert says, and a smaller screen's video fits; at 80 KB the analytics
-- journal of a returning player stops growing in play, and the game goes on.
local limit = tonumber(ReadData("limit"))
if limit >= 900 then
    ExpectError("ConnectionErrorHandler")
    Start()
    for attempt = 1, 2 do
        local what = "for the intro video, " .. attempt
        local confirm = ExpectFileTrouble("device_error_file_size_limit_msg", "Temp/Video/", what)
        Expect(not Text("UIAlertWindow"):find(Localize("device_error_no_room_msg"):match("^[^{]*"), 1, true),
               "no word of a full disk for the intro video")
        Tap(confirm)
    end
    Kill()
    Start {width = 640, height = 360}
    WaitForStartup()
    ExpectEqual(State().application, "Ready", "the start with the smaller video")
    return
end

local JOURNAL = "Services/analytics.jsonl"
local line = '{"time":0,"event":"Padding","params":{}}\n'
WriteData(JOURNAL, string.rep(line, math.floor((limit * 1024 - 2000) / #line)))
PrepareQuietStudy {level = 9}
LaunchIntoStudy()
StartNextLevel()
WinLevel()
ExpectEqual(State().application, "Working", "the game after a level won with the journal at the limit")
local size = #ReadData(JOURNAL)
Expect(size > limit * 1024 - 200 and size <= limit * 1024, "the journal at the limit, not " .. size .. " bytes")
ExpectSaveAgrees("after a level won with the journal at the limit")
