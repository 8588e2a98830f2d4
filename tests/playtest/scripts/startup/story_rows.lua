-- The rows of the story read together, over a save made by playing chapter 1 to 37 %: tasks 1 to 3 done and task 4
-- waiting on its timer. Each row of the story's tables is taken away, and each row of the two tables of rows doubled,
-- and the tasks, the state and the chapter are changed. Rows that one play of the game could have left start as they
-- are: a log that lacks entries is completed as the story is restored. Rows that tell of a step that another row
-- denies, or that the chapter cannot be set up from, are a damaged save: the alert names the file and says what to do,
-- the file is left as it lay, and its OK goes on once a sound copy is back. A new row that play writes, or a new table
-- of the story, has no case here and fails by its name.

local SAVE = "Internal/calverin.sqlite"
local DAMAGED, LATER, KEPT = "device_error_damaged_save_msg", "device_error_later_save_msg", "kept"
local LOG_TYPES = {"InvestigationStarted", "InvestigationCompleted", "ActionStarted", "ActionCompleted",
    "ActionTimerUp", "TimerStarted"}

ExpectError("ConnectionErrorHandler")
ExpectError("StringToIntArray parse error")

-- Play, as a player of level 9 does, up to the timer of task 4.
PreparePlayer {level = 9, stars = 12, cash = 3384, lives = 4}
SetInvestigation("chapter", 1)
Start()
WaitUntil(function()
    if Sql("SELECT count(*) FROM investigation_log WHERE logEntryType = 6 AND mission = 4") == "1" then return true end
    PlayOn()
end, "the timer of task 4", 900)
Kill()
local played = ReadData(SAVE)

--- Each row of the story's tables, by its name: a key of `investigation`, the number of a task under way, or a log
--- entry's kind, task and step.
local ROWS = {
    investigation = {key = "key", name = function(row) return row[1] end},
    investigation_active_missions = {key = "num", name = function(row) return "task " .. row[1] end},
    investigation_log = {key = "id", columns = "id, logEntryType, mission, actionIndex",
        name = function(row) return LOG_TYPES[tonumber(row[2])] .. " " .. row[3] .. "/" .. row[4] end},
}

--- What a start makes of each row of the played save taken away, and of each of the two tables of rows doubled: a
--- log entry replaces the one of its kind, task and step as it is written, so two of them come from no play.
local ROW_CASES = {
    -- The next chapter writes the whole record, which lacks none of its keys since.
    ["investigation season"] = {missing = DAMAGED},
    ["investigation chapter"] = {missing = DAMAGED},
    ["investigation currentState"] = {missing = DAMAGED},
    ["investigation completedMissions"] = {missing = DAMAGED},
    ["investigation isGotPrize"] = {missing = DAMAGED},
    -- Its log without the task. Doubled, the table has lost its unique index.
    ["investigation_active_missions task 4"] = {missing = DAMAGED, doubled = DAMAGED},
    ["investigation_log InvestigationStarted 0/0"] = {missing = KEPT, doubled = DAMAGED},
    ["investigation_log ActionStarted 1/0"] = {missing = KEPT, doubled = DAMAGED},
    ["investigation_log ActionCompleted 1/0"] = {missing = KEPT, doubled = DAMAGED},
    ["investigation_log ActionStarted 2/0"] = {missing = KEPT, doubled = DAMAGED},
    ["investigation_log ActionCompleted 2/0"] = {missing = KEPT, doubled = DAMAGED},
    ["investigation_log ActionStarted 3/0"] = {missing = KEPT, doubled = DAMAGED},
    ["investigation_log ActionCompleted 3/0"] = {missing = KEPT, doubled = DAMAGED},
    ["investigation_log ActionStarted 4/0"] = {missing = KEPT, doubled = DAMAGED},
    ["investigation_log TimerStarted 4/0"] = {missing = KEPT, doubled = DAMAGED},
}

local function investigation(key, value)
    return string.format("UPDATE investigation SET value = '%s' WHERE key = '%s'", value, key)
end

--- Tasks and steps that no play of chapter 1 leaves beside the played rows.
local VALUE_CASES = {
    {"tasks 1 and 2 done beside a log of three", DAMAGED, {investigation("completedMissions", "1,2")}},
    -- A malformed list reads as none done.
    {"a malformed list of tasks done", DAMAGED, {investigation("completedMissions", "abc")}},
    {"a task done that the chapter lacks", DAMAGED, {investigation("completedMissions", "1,2,3,99")}},
    {"task 0 done", DAMAGED, {investigation("completedMissions", "0,1,2,3")}},
    {"task 5 done before task 4, which it waits for", DAMAGED, {investigation("completedMissions", "1,2,3,5")}},
    {"task 4 done and under way", DAMAGED, {investigation("completedMissions", "1,2,3,4")}},
    {"a task under way that the chapter lacks", DAMAGED,
        {"UPDATE investigation_active_missions SET num = 99", "UPDATE investigation_log SET mission = 99 WHERE mission = 4"}},
    {"a step past the last of task 4", DAMAGED, {"UPDATE investigation_active_missions SET currentAction = 1"}},
    {"a log of a task that the chapter lacks", DAMAGED, {"UPDATE investigation_log SET mission = 99 WHERE id = 2"}},
    -- Rows that agree, and a step that the chapter's own task cannot take.
    {"a timer on task 3, which has none", DAMAGED, {investigation("completedMissions", "1,2"),
        "DELETE FROM investigation_log WHERE mission = 3", "UPDATE investigation_log SET mission = 3 WHERE mission = 4",
        "UPDATE investigation_active_missions SET num = 3"}},
    {"task 4's step completed in the log", DAMAGED, {"INSERT INTO investigation_log (logEntryType, mission, "
        .. "actionIndex, entryDate) SELECT 4, 4, 0, entryDate FROM investigation_log WHERE id = 9"}},
    {"a step of task 4 past the one that it is at", DAMAGED, {"INSERT INTO investigation_log (logEntryType, mission, "
        .. "actionIndex, entryDate) SELECT 3, 4, 1, entryDate FROM investigation_log WHERE id = 9"}},
    {"a log of the chapter's prize, which is not taken", DAMAGED, {"INSERT INTO investigation_log (logEntryType, "
        .. "mission, actionIndex, entryDate) SELECT 2, 0, 0, entryDate FROM investigation_log WHERE id = 1"}},
}

-- Each state against each chapter: a story not begun keeps no progress, the prologue has no task 4, chapter 2 has
-- tasks 1 to 4 of the same kinds, and chapter 3 comes from a later version of the game.
for _, state in ipairs {"NotStarted", "Starting", "InProgress"} do
    for chapter = 0, 3 do
        local expected = chapter == 3 and LATER or (state ~= "InProgress" or chapter == 0) and DAMAGED or KEPT
        table.insert(VALUE_CASES, {state .. " in chapter " .. chapter, expected,
            {investigation("currentState", state), investigation("chapter", chapter)}})
    end
end

--- The words of each alert, in English, around the save's path.
local WORDS = {
    [DAMAGED] = {"The save of the game is damaged: ", "/" .. SAVE .. ". Put a sound copy of it in its place, or move it "
        .. "away to begin anew, and try again."},
    [LATER] = {"The save of the game, ", "/" .. SAVE .. ", comes from a later version of it, with a chapter that this "
        .. "one does not have. Update the game, or move the save away to begin anew, and try again."},
}

local function expectGoodStart(what, chapter)
    WaitForStartup()
    ExpectEqual({State().application, Story().chapter, Find("UIAlertWindow") == nil}, {"Ready", chapter, true},
        "the start " .. what)
end

--- The rows of the story. The start stores what it stores of the player before it reads them, such as the moment of
--- the visit.
local function storyRows()
    return Sql("SELECT * FROM investigation ORDER BY key") .. "\n" .. Sql("SELECT * FROM investigation_active_missions")
        .. "\n" .. Sql("SELECT * FROM investigation_log ORDER BY id")
end

local shot = false
local function expectTaken(what, expected, damage)
    WriteData(SAVE, played)
    for _, statement in ipairs(damage) do Sql(statement) end
    local damaged = storyRows()
    Start {width = 1280, height = 720}
    if expected == KEPT then
        expectGoodStart("with " .. what, tonumber(Sql("SELECT value FROM investigation WHERE key = 'chapter'")) or 0)
        Kill()
        return
    end
    local confirm = ExpectFileTrouble(expected, SAVE, "with " .. what)
    local text = Text("UIAlertWindow")
    for _, words in ipairs {"File Trouble", table.unpack(WORDS[expected])} do
        Expect(text:find(words, 1, true), "the words \"" .. words .. "\" in the alert with " .. what .. ": " .. text)
    end
    if not shot and expected == DAMAGED then
        Wait(1)
        Shot("story_rows_damaged")
        shot = true
    end
    ExpectEqual(storyRows(), damaged, "the story's rows with " .. what)
    Tap(confirm)
    confirm = ExpectFileTrouble(expected, SAVE, "with " .. what .. " confirmed")
    ExpectEqual(storyRows(), damaged, "the story's rows with " .. what .. " once confirmed")
    -- A later version's save is mended by an update, or moved away.
    if expected == LATER then
        Kill()
        return
    end
    WriteData(SAVE, played)
    Tap(confirm)
    expectGoodStart("once a sound copy is back in the place of the save with " .. what, 1)
    ExpectEqual(Story().progress, 37, "the story once a sound copy is back in the place of the save with " .. what)
    Kill()
end

-- The save's own tables of the story, and each of their rows.
WriteData(SAVE, played)
local tables = {}
for name in Sql("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'investigation%' ORDER BY name")
        :gmatch("[^\n]+") do
    local rows = ROWS[name]
    Expect(rows, "cases for the table " .. name)
    tables[#tables + 1] = name
end
local named = {}
for _, name in ipairs(tables) do
    local rows = ROWS[name]
    local listed = Sql(string.format("SELECT %s FROM %s ORDER BY rowid", rows.columns or "*", name))
    for line in listed:gmatch("[^\n]+") do
        local row = {}
        for field in (line .. "|"):gmatch("([^|]*)|") do row[#row + 1] = field end
        local what = name .. " " .. rows.name(row)
        local case = ROW_CASES[what]
        Expect(case, "a case for the row " .. what)
        named[what] = true
        local where = string.format("%s = '%s'", rows.key, row[1])
        expectTaken(what .. " missing", case.missing, {string.format("DELETE FROM %s WHERE %s", name, where)})
        if name ~= "investigation" then
            expectTaken(what .. " doubled", case.doubled, {
                string.format("DROP INDEX IF EXISTS %s_num", name),
                string.format("CREATE TABLE doubled AS SELECT * FROM %s WHERE %s", name, where),
                "UPDATE doubled SET " .. (name == "investigation_log" and "id = NULL" or "num = num"),
                string.format("INSERT INTO %s SELECT * FROM doubled", name), "DROP TABLE doubled"})
        end
    end
end
for what in pairs(ROW_CASES) do Expect(named[what], "the row " .. what .. " in the played save") end

for _, case in ipairs(VALUE_CASES) do expectTaken(case[1], case[2], case[3]) end
