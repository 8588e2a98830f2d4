-- A save that cannot be read stops the start with an alert in the player's language, and is left as it lay: damaged
-- bytes are kept byte for byte, and tables of the wrong form keep every row that they held.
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
local wrongTables = {
    {"a text for a number", query("UPDATE player_param SET value = 'lots' WHERE key = 'cash'")},
    {"no date of creation", query("UPDATE player_param SET value = NULL WHERE key = 'created'")},
    {"a renamed column", query("ALTER TABLE player_param RENAME COLUMN value TO v")},
    {"a view for a table", query("DROP TABLE inventory_item", "CREATE VIEW inventory_item AS SELECT 1 AS type")},
    {"a broken unique key", query("DROP TABLE tutorial_complete", "CREATE TABLE tutorial_complete (tutorialId, finished)",
        "INSERT INTO tutorial_complete VALUES ('a', 1), ('a', 1)")},
    {"a log entry of text", query("INSERT INTO investigation_log (logEntryType, mission, actionIndex, entryDate) "
        .. "VALUES ('x', 'y', 'z', 'w')")},
}

ExpectError("ApplicationController#OnStartupCompleted failed")
PreparePlayer {level = 7, cash = 1234}
Start()
WaitForStartup()
Quit()
local intact = ReadData(SAVE)

local function expectRefusedStart(what, lang, shot)
    Start {lang = lang}
    WaitForStartup()
    ExpectEqual(State().application, "Ready", "the state with " .. what)
    ExpectEqual(Text("UIAlertWindow"), Localize("error_title") .. "\n" .. Localize("startup_failed_error_message"),
        "the alert with " .. what)
    ExpectEqual(Controls(), {}, "the controls with " .. what)
    Expect(not Find("=" .. Localize("main_preloader_loading")), "no loading label under the alert with " .. what)
    if shot then
        Wait(2)
        Shot(shot)
    end
    Kill()
end

for number, damage in ipairs(damages) do
    local what, damaged = damage[1], damage[2](intact)
    WriteData(SAVE, damaged)
    expectRefusedStart(what, number % 2 == 0 and "ru" or "en", number == 2 and "damaged_save_ru")
    Expect(ReadData(SAVE) == damaged, "the save " .. what .. " to be kept as it was")
    Expect(not ReadData(SAVE .. "-journal"), "no journal beside the save " .. what)
end

for _, case in ipairs(wrongTables) do
    local what, damage = case[1], case[2]
    WriteData(SAVE, intact)
    damage()
    expectRefusedStart(what)
    local rows = Sql("SELECT * FROM player_param WHERE key IN ('level', 'stars') ORDER BY key")
    Expect(rows:find("^level|7") and rows:find("\nstars|0"), "the rows with " .. what .. ", which are " .. rows)
end

WriteData(SAVE, intact)
Start()
WaitForStartup()
ExpectEqual({State().application, Player().level, Player().coins}, {"Ready", 7, 1234}, "the start with the save mended")
