-- Something other than a plain file where the save keeps a companion holds the start at an alert that says so and
-- where, never at a preloader that waits for ever. Once the player has moved it away and confirmed, the save is opened
-- as it was.
local SAVE = "Internal/calverin.sqlite"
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
