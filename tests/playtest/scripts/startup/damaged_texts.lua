-- Texts of the game that cannot be read say so in words that do not come from them, with the file's place and the
-- advice to reinstall, in English whatever the player's language: texts that are empty, of random bytes or cut short,
-- and texts that are gone.
ExpectError("ApplicationController#OnStartupCompleted failed")
AllowError("not found, locale")
local DAMAGED, MISSING = "A file of the game is damaged: ", "A file of the game is missing. It should be at "
local cases = {
    {what = "empty", bytes = "", words = DAMAGED},
    {what = "of random bytes", bytes = string.rep("\0\255\1 garbage\n", 300), words = DAMAGED},
    {what = "cut short", bytes = "error_title=Oh Dear\nunknown_error_msg", words = DAMAGED},
    {what = "gone", words = MISSING},
}
for number, case in ipairs(cases) do
    local lang = number % 2 == 0 and "ru" or "en"
    local file = "Streaming/Localizations/calverin_" .. lang .. ".txt"
    local kept = ReadPack(file)
    Substitute(file, case.bytes)
    Start {lang = lang, width = 1280, height = 720}
    WaitUntil(function() return State().application == "Ready" end, "the start to fail with texts " .. case.what)
    local shown = table.concat(Texts(), "\n")
    local at = shown:find(case.words, 1, true)
    Expect(at and shown:find(file, at, true), "the words and the place for texts " .. case.what .. " in " .. shown)
    Expect(shown:find(". Reinstall the game and try again.", 1, true), "the advice for texts " .. case.what)
    Expect(not shown:find("_msg", 1, true) and not shown:find("_message", 1, true), "no bare key " .. case.what)
    ExpectEqual(Controls(), {}, "the controls for texts " .. case.what)
    if number <= 2 then
        Wait(2)
        Shot("damaged_texts_" .. lang)
    end
    Kill()
    Substitute(file, kept)
end
