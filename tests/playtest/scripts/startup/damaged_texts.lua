-- Texts of the game that cannot be read, or that lack any text that the game shows, say so in words that do not come
-- from them, in the player's language, with the file's place and the advice to reinstall: texts that are empty, of
-- random bytes, cut short within a line or at the end of one, without the lines of the alerts about files, and texts
-- that are gone.
ExpectError("ApplicationController#OnStartupCompleted failed")
AllowError("not found, locale")
local WORDS = {
    en = {damaged = "A file of the game is damaged: ", missing = "A file of the game is missing. It should be at ",
          advice = ". Reinstall the game and try again."},
    ru = {damaged = "Повреждён файл игры: ", missing = "Не найден файл игры. Он должен быть здесь: ",
          advice = ". Переустановите игру и повторите."},
}
local function cutAtLine(text, share) return text:sub(1, text:sub(1, math.floor(#text * share)):match(".*()\n")) end
local function withoutFileAlerts(text) return (text:gsub("device_error_[^\n]*\n", "")) end
local cases = {
    {what = "empty", bytes = function() return "" end},
    {what = "of random bytes", bytes = function() return string.rep("\0\255\1 garbage\n", 300) end},
    {what = "cut short", bytes = function() return "error_title=Oh Dear\nunknown_error_msg" end},
    {what = "cut at the end of a line", bytes = function(kept) return cutAtLine(kept, 0.3) end},
    {what = "without the alerts about files", bytes = withoutFileAlerts},
    {what = "gone", missing = true},
}
for number, case in ipairs(cases) do
    for _, lang in ipairs {"en", "ru"} do
        local what = case.what .. " in " .. lang
        local words = WORDS[lang]
        local file = "Streaming/Localizations/calverin_" .. lang .. ".txt"
        local kept = ReadPack(file)
        Substitute(file, case.bytes and case.bytes(kept))
        Start {lang = lang, width = 1280, height = 720}
        WaitUntil(function() return State().application == "Ready" end, "the start to fail with texts " .. what)
        local shown = table.concat(Texts(), "\n")
        local at = shown:find(case.missing and words.missing or words.damaged, 1, true)
        Expect(at and shown:find(file, at, true), "the words and the place for texts " .. what .. " in " .. shown)
        Expect(shown:find(words.advice, 1, true), "the advice for texts " .. what)
        Expect(not shown:find("_msg", 1, true) and not shown:find("_message", 1, true) and
               not shown:find("_title", 1, true) and not shown:find("_label", 1, true), "no bare key " .. what)
        ExpectEqual(Controls(), {}, "the controls for texts " .. what)
        if number == 4 then
            Wait(2)
            Shot("damaged_texts_" .. lang)
        end
        Kill()
        Substitute(file, kept)
    end
end
