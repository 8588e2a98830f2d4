-- A save that cannot be read stops the start with an alert in the player's language, and is left as it lay: damaged
-- bytes are kept byte for byte, and tables of the wrong form keep every row that they held. Bytes that are no sound
-- database, values that the game never writes and tables of a form that it never makes are told as a damaged save,
-- with its place, and once a sound copy is back, before the first confirmation or after it, a confirmation goes on
-- with it: no restart can mend them.
local SAVE = "Internal/calverin.sqlite"
local function cut(fraction) return function(bytes) return bytes:sub(1, math.floor(#bytes * fraction)) end end
local function query(...)
    local statements = {...}
    return function() for _, statement in ipairs(statements) do Sql(statement) end end
end
local damages = {
    {"garbage", function() return string.rep("\0\255garbage", 500) end},
    {"cut in half", cut(0.5)},
    {"cut to its first page", function(bytes) return bytes:sub(1, 4096) end},
    {"without its last page", function(bytes) return bytes:sub(1, #bytes - 4096) end},
    {"a flipped header", function(bytes) return bytes:sub(1, 20) .. "\255\255" .. bytes:sub(23) end},
}
-- Values that the game never writes: the save is damaged, and no restart mends it.
-- Each with the rows that must be kept.
local PLAYER, LOG = "SELECT * FROM player_param", "SELECT * FROM investigation_log"
local wrongValues = {
    {"a text for a number", PLAYER, query("UPDATE player_param SET value = 'lots' WHERE key = 'cash'")},
    {"no date of creation", PLAYER, query("UPDATE player_param SET value = NULL WHERE key = 'created'")},
    {"a level below the first", PLAYER, query("UPDATE player_param SET value = '-3' WHERE key = 'level'")},
    {"a task hurried without its timer", "SELECT * FROM investigation_active_missions",
        query("INSERT INTO investigation_active_missions VALUES (1, 0, 638450208000000000, 0, 1)")},
    {"a log entry of text", LOG, query("INSERT INTO investigation_log (logEntryType, mission, actionIndex, entryDate) "
        .. "VALUES ('x', 'y', 'z', 'w')")},
    -- The start adds the column that the table lacks, which holds no values.
    {"a renamed column", "SELECT key, v FROM player_param", query("ALTER TABLE player_param RENAME COLUMN value TO v")},
}
local wrongTables = {
    {"a view for a table", query("DROP TABLE inventory_item", "CREATE VIEW inventory_item AS SELECT 1 AS type")},
    {"a broken unique key", query("DROP TABLE tutorial_complete", "CREATE TABLE tutorial_complete (tutorialId, finished)",
        "INSERT INTO tutorial_complete VALUES ('a', 1), ('a', 1)")},
}

ExpectError("ConnectionErrorHandler")
PreparePlayer {level = 7, cash = 1234}
Start()
WaitForStartup()
Quit()
local intact = ReadData(SAVE)

local function expectGoodStart(what)
    WaitForStartup()
    ExpectEqual({State().application, Player().level, Player().coins}, {"Ready", 7, 1234}, "the start " .. what)
end

for number, damage in ipairs(damages) do
    local what, damaged = damage[1], damage[2](intact)
    WriteData(SAVE, damaged)
    local lang = number % 2 == 0 and "ru" or "en"
    Start {lang = lang, width = 1280, height = 720}
    local confirm = ExpectFileTrouble("device_error_damaged_save_msg", SAVE, "with the save " .. what)
    if number <= 2 then
        Wait(1)
        Shot("damaged_save_" .. lang)
    end
    Tap(confirm)
    confirm = ExpectFileTrouble("device_error_damaged_save_msg", SAVE, "with the save " .. what .. " confirmed")
    Expect(ReadData(SAVE) == damaged, "the save " .. what .. " to be kept as it was")
    Expect(not ReadData(SAVE .. "-journal"), "no journal beside the save " .. what)
    WriteData(SAVE, intact)
    Tap(confirm)
    expectGoodStart("once a sound copy is back in the place of the save " .. what)
    Quit()
end

for number, case in ipairs(wrongValues) do
    local what, kept, damage = table.unpack(case)
    WriteData(SAVE, intact)
    damage()
    -- What the start stores before it reads the damaged table, such as the game clock's reading, may change the file.
    local function rows() return Sql(kept) end
    local damaged = rows()
    Start {width = 1280, height = 720}
    local confirm = ExpectFileTrouble("device_error_damaged_save_msg", SAVE, "with " .. what)
    if number == 1 then
        Wait(1)
        Shot("damaged_value")
    end
    -- The player may confirm first and then mend, or mend first, as the alert says, while the game stores its clock.
    if number % 2 == 1 then
        Tap(confirm)
        confirm = ExpectFileTrouble("device_error_damaged_save_msg", SAVE, "with " .. what .. " confirmed")
        ExpectEqual(rows(), damaged, "the rows of the save with " .. what)
    else
        ExpectEqual(rows(), damaged, "the rows of the save with " .. what)
        StayAway(120)
    end
    WriteData("sound", intact)
    MoveData("sound", SAVE)
    Tap(confirm)
    expectGoodStart("once a sound copy is back in the place of the save with " .. what)
    Quit()
end

for _, case in ipairs(wrongTables) do
    local what, damage = case[1], case[2]
    WriteData(SAVE, intact)
    damage()
    Start {width = 1280, height = 720}
    local confirm = ExpectFileTrouble("device_error_damaged_save_msg", SAVE, "with " .. what)
    Tap(confirm)
    confirm = ExpectFileTrouble("device_error_damaged_save_msg", SAVE, "with " .. what .. " confirmed")
    local rows = Sql("SELECT * FROM player_param WHERE key IN ('level', 'stars') ORDER BY key")
    Expect(rows:find("^level|7") and rows:find("\nstars|0"), "the rows with " .. what .. ", which are " .. rows)
    WriteData(SAVE, intact)
    Tap(confirm)
    expectGoodStart("once a sound copy is back in the place of the save with " .. what)
    Quit()
end

WriteData(SAVE, intact)
Start()
expectGoodStart("with the save mended")
Quit()

-- An old install kept its save in the data folder itself, where the start finds it damaged before it can move it: the
-- alert names that file, which stays as it lay, and a sound copy put there is moved and played on.
local OLD_SAVE = "calverin.sqlite"
local damaged = damages[1][2](intact)
RemoveData("Internal")
RemoveData("preferences.json")
WriteData(OLD_SAVE, damaged)
Start()
AllowError("Move data base to internal storage failed")
local confirm = ExpectFileTrouble("device_error_damaged_save_msg", "/" .. OLD_SAVE, "with the old install's save")
Expect(not Text("UIAlertWindow"):find("Internal", 1, true), "the old install's save named, not the new place")
Expect(ReadData(OLD_SAVE) == damaged, "the old install's save to be kept as it was")
WriteData(OLD_SAVE, intact)
Tap(confirm)
expectGoodStart("once a sound copy is back in the place of the old install's save")
Expect(ReadData(SAVE) and not ReadData(OLD_SAVE), "the save moved to its new place")
