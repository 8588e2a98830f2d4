-- A chapter's texts cut at the end of a line, or that have lost a line in between, are a damaged file of the game, told
-- with their place and the advice to reinstall, in either language, rather than a chapter that shows keys for words.
ExpectError("ConnectionErrorHandler")
local WORDS = {en = "A file of the game is damaged: ", ru = "Повреждён файл игры: "}
local function cutAtLine(text, share) return text:sub(1, text:sub(1, math.floor(#text * share)):match(".*()\n")) end
local cases = {
    {what = "cut at the end of a line", bytes = function(kept) return cutAtLine(kept, 0.6) end},
    {what = "without a line", bytes = function(kept) return (kept:gsub("\n[^\n]*\n", "\n", 1)) end},
}
for _, case in ipairs(cases) do
    for _, lang in ipairs {"en", "ru"} do
        local what = case.what .. " in " .. lang
        local file = "Streaming/Localizations/s01c00_new/s01c00_" .. lang .. ".txt"
        local kept = ReadPack(file)
        Substitute(file, case.bytes(kept))
        Start {lang = lang}
        local retry = WaitUntil(function() return FindTappable("UIAlertWindow/Ok") end, "the alert for texts " .. what, 60)
        local shown = Text("UIAlertWindow")
        local at = shown:find(WORDS[lang], 1, true)
        Expect(at and shown:find(file, at, true), "the words and the place for texts " .. what .. " in " .. shown)
        Expect(not shown:find("_msg", 1, true) and not shown:find("_title", 1, true), "no bare key " .. what)
        Substitute(file, kept)
        Tap(retry)
        FollowStoryUntil(function() return State().application == "Working" end, "the start once the texts are whole")
        Kill()
        RemoveData("")
    end
end
