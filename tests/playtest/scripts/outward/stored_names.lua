-- A name in the save that the naming window could not have given, as a damaged save holds, is read as no name at all:
-- the reminders, which quote the name, bear the default one, and no line of the log grows with it. One that the window
-- could have given, with a mark that turns the direction of writing in it, goes into them as it is. The save keeps what
-- it holds either way.
local function reminders()
    local title = Localize("s01c01_remind_title")
    return Filter(Events("notifications", "scheduled"), function(r) return r.title == title end)
end

local NAMES = {
    {"a long one", "'Mimi' || replace(hex(zeroblob(5000000)), '00', 'x')", false},
    {"a line break", "'Mimi' || char(10) || '[INFO] forged'", false},
    {"an escape", "'Mimi' || char(27) || '[2J'", false},
    {"a malformed byte", "'Mim' || CAST(x'ff' AS TEXT)", false},
    {"none", "''", false},
    {"a right-to-left mark", "'Mimi' || char(8207)", true},
}
for _, case in ipairs(NAMES) do
    local what, sql, isKept = table.unpack(case)
    PreparePlayer(STORY_PLAYER)
    SetPlayer("notifyEnabled", true)
    BeginChapterOne()
    SetPlayer("mouseName", "Mimi")
    Sql("UPDATE player_param SET value = " .. sql .. " WHERE key = 'mouseName'")
    local stored = Sql("SELECT value FROM player_param WHERE key = 'mouseName'")
    Launch {}
    WaitUntil(function() return #reminders() > 0 end, "the reminders of chapter 1")
    local name = isKept and stored or ""
    ExpectEqual(Player().mouseName, name, "the name read from " .. what)
    local shown = isKept and stored or Localize("mouse_default_name")
    local text = reminders()[1].text
    ExpectEqual(text:sub(1, #shown + 1), shown .. ",", "the reminder's name with " .. what)
    Expect(#text < 200, "a reminder of " .. #text .. " bytes with " .. what)
    local longest = 0
    for _, line in ipairs(LogLines()) do longest = math.max(longest, #line) end
    Expect(longest < 2000, "a log line of " .. longest .. " bytes with " .. what)
    Kill()
    ExpectEqual(#SavedParam("mouseName"), #stored, "the bytes of the name kept in the save with " .. what)
    RemoveData("")
end
