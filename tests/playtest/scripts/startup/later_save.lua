-- A save that a later version of the game wrote, naming a chapter or a season that this one does not have, is told as
-- such, with its place: no reinstall brings that chapter. The save is left as it is, and once it names a chapter of
-- this version, a confirmation goes on with it.
local SAVE = "Internal/calverin.sqlite"
ExpectError("ConnectionErrorHandler")
local cases = {
    {"a later chapter", "chapter", 9},
    {"a later season", "season", 2},
}
for number, case in ipairs(cases) do
    local what, key, value = table.unpack(case)
    PreparePlayer {level = 7, cash = 1234}
    SetInvestigation(key, value)
    Start {width = 1280, height = 720}
    local confirm = ExpectFileTrouble("device_error_later_save_msg", SAVE, "with " .. what)
    if number == 1 then
        Wait(1)
        Shot("later_save")
    end
    Tap(confirm)
    confirm = ExpectFileTrouble("device_error_later_save_msg", SAVE, "with " .. what .. " confirmed")
    ExpectEqual(Sql("SELECT value FROM investigation WHERE key = '" .. key .. "'"), tostring(value),
        "the save with " .. what .. " as it was")
    Expect(not Text("UIAlertWindow"):find(Localize("device_error_missing_msg"):match("^[^{]*"), 1, true),
        "no word of a missing file with " .. what)
    SetInvestigation(key, 1)
    Tap(confirm)
    WaitForStartup()
    ExpectEqual({State().application, Player().level, Player().coins}, {"Ready", 7, 1234},
        "the start once the save names a chapter of this version, after " .. what)
    Kill()
    RemoveData("")
end
