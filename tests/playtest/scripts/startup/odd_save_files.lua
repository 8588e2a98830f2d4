-- Something other than a plain file where the save keeps a companion, a link among them, or where an old install kept
-- the save itself, holds the start at an alert that says so and where, never at a preloader that waits for ever nor at
-- a new player. Once the player has moved it away and confirmed, the save is opened as it was.
local SAVE = "Internal/calverin.sqlite"
local OLD_SAVE = "calverin.sqlite"
ExpectError("ConnectionErrorHandler")

local function expectPlayer(what)
    WaitForStartup()
    ExpectEqual({State().application, Player().level, Player().coins}, {"Ready", 7, 1234}, "the player " .. what)
end

PreparePlayer {level = 7, cash = 1234}
Start()
WaitForStartup()
Quit()
local intact = ReadData(SAVE)

-- SQLite would wait for ever to open a pipe, and only at its first write learn of some other stand-ins.
for _, companion in ipairs {"-journal", "-wal", "-shm"} do
    MakeDataPipe(SAVE .. companion)
    Start()
    local confirm = ExpectFileTrouble("device_error_not_a_file_msg", SAVE .. companion, "for a pipe as " .. companion)
    if companion == "-journal" then Shot("pipe_for_the_journal") end
    RemoveData(SAVE .. companion)
    Tap(confirm)
    expectPlayer("once the pipe for " .. companion .. " is gone")
    Quit()
end

-- SQLite follows no link in the place of a companion, though it leads to a plain file.
for _, companion in ipairs {"-journal", "-wal"} do
    WriteData("elsewhere", "")
    LinkData(SAVE .. companion, "../elsewhere")
    Start()
    local confirm = ExpectFileTrouble("device_error_not_a_file_msg", SAVE .. companion, "for a link as " .. companion)
    if companion == "-wal" then Shot("link_for_the_log") end
    RemoveData(SAVE .. companion)
    Tap(confirm)
    expectPlayer("once the link for " .. companion .. " is gone")
    Quit()
end

-- An install from before the internal folder: the save lies in the data folder, and no choice of folder is stored.
local standIns = {
    {"a link that leads nowhere", function() LinkData(OLD_SAVE, "nowhere") end},
    {"a link that leads round", function() LinkData(OLD_SAVE, OLD_SAVE) end},
    {"a pipe", function() MakeDataPipe(OLD_SAVE) end},
    {"a folder", function() WriteData(OLD_SAVE .. "/kept", "") end},
    {"a pipe for its journal", function()
        -- The move of the save, which cannot begin, is told in the log as a failure.
        AllowError("Move data base to internal storage failed")
        WriteData(OLD_SAVE, intact)
        MakeDataPipe(OLD_SAVE .. "-journal")
    end, OLD_SAVE .. "-journal"},
}
for _, standIn in ipairs(standIns) do
    local what, make, place = standIn[1], standIn[2], standIn[3] or OLD_SAVE
    RemoveData("Internal")
    RemoveData("preferences.json")
    make()
    Start()
    local confirm = ExpectFileTrouble("device_error_not_a_file_msg", "/" .. place, "for " .. what)
    Expect(not Text("UIAlertWindow"):find(SAVE, 1, true), "the old save's place for " .. what)
    if what == "a pipe" then Shot("pipe_for_the_old_save") end
    Tap(confirm)
    ExpectFileTrouble("device_error_not_a_file_msg", "/" .. place, "for " .. what .. " after a confirmation")
    Expect(not ReadData(SAVE), "no new player for " .. what)
    Kill()

    Start {lang = "ru"}
    confirm = ExpectFileTrouble("device_error_not_a_file_msg", "/" .. place, "for " .. what .. " at the next start")
    RemoveData(place)
    WriteData(OLD_SAVE, intact)
    Tap(confirm)
    expectPlayer("once the save is back in the place of " .. what)
    Expect(ReadData(SAVE) and not ReadData(OLD_SAVE), "the save moved into the internal folder after " .. what)
    Quit()
end
