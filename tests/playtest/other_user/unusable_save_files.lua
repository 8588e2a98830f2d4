-- A save or a file beside it that may not be read, or one that may only be read beside it, is named in the start's
-- alert, and so is the folder that holds them when it may not be searched, or takes no writes whatever lies in it; once
-- mended, the confirmation opens the save as it was. Run by other_user.sh as an ordinary user, whom file modes stop.
local SAVE = "Internal/calverin.sqlite"
ExpectError("ConnectionErrorHandler")

PreparePlayer {level = 7, cash = 1234}
Start()
WaitForStartup()
Quit()

local JOURNAL = SAVE .. "-journal"
local cases = {
    {"a save that may not be read", "device_error_unreadable_file_msg", SAVE .. ".",
     function() SetDataMode(SAVE, "000") end, function() SetDataMode(SAVE, "644") end},
    {"a journal that may not be read", "device_error_unreadable_file_msg", JOURNAL,
     function() WriteData(JOURNAL, ""); SetDataMode(JOURNAL, "000") end, function() RemoveData(JOURNAL) end},
    {"a journal that may only be read", "device_error_unwritable_file_msg", JOURNAL,
     function() WriteData(JOURNAL, ""); SetDataMode(JOURNAL, "444") end, function() RemoveData(JOURNAL) end},
    {"a folder that may not be searched", "device_error_unsearchable_msg", "/Internal.",
     function() SetDataMode("Internal", "644") end, function() SetDataMode("Internal", "755") end},
    {"a folder that may not be opened", "device_error_unsearchable_msg", "/Internal.",
     function() SetDataMode("Internal", "000") end, function() SetDataMode("Internal", "755") end},
    {"an empty journal in a folder that takes no writes", "device_error_unwritable_msg", "/Internal.",
     function() WriteData(JOURNAL, ""); SetDataMode("Internal", "555") end,
     function() SetDataMode("Internal", "755") end},
}
for _, case in ipairs(cases) do
    local what, key, place, make, mend = table.unpack(case)
    make()
    Start()
    local confirm = ExpectFileTrouble(key, place, "for " .. what)
    Expect(not Text("UIAlertWindow"):find(Localize("device_error_not_a_file_msg"):match("^[^{]*"), 1, true),
           "no word of something else in the save's place for " .. what)
    if what == "a folder that may not be searched" then Shot("unsearchable_save_folder") end
    mend()
    Tap(confirm)
    WaitForStartup()
    ExpectEqual({State().application, Player().level, Player().coins}, {"Ready", 7, 1234},
                "the save once mended, for " .. what)
    Quit()
end
