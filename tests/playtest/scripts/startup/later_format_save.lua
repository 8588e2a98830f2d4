-- A save that a later version of SQLite marks as of a format that this one may only read, or may not read at all, is
-- told as a save of a later format at the start, in words that keep the player from throwing it away, and is left as it
-- lay. Once the mark is one that this version writes, a confirmation goes on with it.
local SAVE = "Internal/calverin.sqlite"
ExpectError("ConnectionErrorHandler")
PreparePlayer {level = 7, cash = 1234}
Start()
WaitForStartup()
Quit()

-- The header's write version at byte 18, and its read version at byte 19: SQLite writes 1 and knows up to 2.
local cases = {
    {18, "device_error_save_of_later_format_msg", "may only be read",
        "is of a later format, which this version of the game may read but not write. Update the game, or put a save "
        .. "that this version wrote in its place, and try again."},
    {19, "device_error_save_of_unreadable_format_msg", "may not be read",
        "is of a later format, which this version of the game cannot read. It is left as it is: update the game to "
        .. "play on with it, or put a save that this version wrote in its place, and try again."},
}
for _, case in ipairs(cases) do
    local at, key, what, words = table.unpack(case)
    SetDataByte(SAVE, at, 3)
    local marked = ReadData(SAVE)
    Start {width = 1280, height = 720}
    local confirm = ExpectFileTrouble(key, SAVE, "for a save that " .. what)
    local text = Text("UIAlertWindow")
    Expect(text:find(words, 1, true), "the words for a save that " .. what .. " in " .. text)
    Expect(not text:find("damaged", 1, true), "no word of damage for a save that " .. what)
    Wait(1)
    Shot("later_format_" .. at)
    Tap(confirm)
    confirm = ExpectFileTrouble(key, SAVE, "for a save that " .. what .. ", confirmed")
    Expect(ReadData(SAVE) == marked, "the save that " .. what .. " kept as it was")
    SetDataByte(SAVE, at, 1)
    Tap(confirm)
    WaitForStartup()
    ExpectEqual({State().application, Player().level, Player().coins}, {"Ready", 7, 1234},
        "the start once the save that " .. what .. " is marked as this version's")
    Quit()
end
