-- A save whose damage shows only as its rows are loaded is told as damage found when it is opened is, and each
-- confirmation opens the file anew: a sound copy that the player moves into its place is read, and a save moved away
-- lets a new player begin.
local SAVE = "Internal/calverin.sqlite"
ExpectError("ConnectionErrorHandler")
PreparePlayer {level = 7, cash = 1234}
Start()
WaitForStartup()
Quit()
local intact = ReadData(SAVE)
local pageSize = tonumber(Sql("PRAGMA page_size"))

-- The bytes of the save with the first page of a table overwritten.
local function damagedAt(table)
    local page = tonumber(Sql("SELECT rootpage FROM sqlite_master WHERE name = '" .. table .. "'"))
    return intact:sub(1, (page - 1) * pageSize) .. string.rep("U", pageSize) .. intact:sub(page * pageSize + 1)
end

local cases = {
    {"the games, loaded by the authentication", "player_game", "sound"},
    {"the investigation, loaded for its chapter", "investigation", "sound"},
    {"the investigation, moved away", "investigation", nil},
}
for number, case in ipairs(cases) do
    local what, table, replacement = case[1], case[2], case[3]
    WriteData(SAVE, intact)
    WriteData(SAVE, damagedAt(table))
    local lang = number == 2 and "ru" or "en"
    Start {lang = lang}
    local confirm = ExpectFileTrouble("device_error_damaged_save_msg", SAVE, "with damage in " .. what)
    if number <= 2 then
        Wait(1)
        Shot("damaged_rows_" .. lang)
    end
    Tap(confirm)
    confirm = ExpectFileTrouble("device_error_damaged_save_msg", SAVE, "with damage in " .. what .. " confirmed")
    if replacement then
        WriteData(replacement, intact)
        MoveData(replacement, SAVE)
    else
        MoveData(SAVE, "damaged")
    end
    Tap(confirm)
    WaitForStartup()
    local expected = replacement and {7, 1234} or {0, 1000}
    ExpectEqual({State().application, Player().level, Player().coins}, {"Ready", expected[1], expected[2]},
        "the start once " .. what .. " is mended")
    Expect(ReadData(SAVE), "the save in its place")
    Quit()
end
