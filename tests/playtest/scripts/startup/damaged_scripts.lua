-- A story script of the game's own that cannot be run, or that describes no chapter, is a damaged file: the alert
-- names it and tells the player to reinstall, as for one that cannot be read at all, in place of a restart that cannot
-- help. The common script and the chapter's own, each of random bytes and cut short; and the prologue's, on a first
-- start whose assets' and intro steps run it ahead to foresee the chapter's bundles, told only by the chapter's own
-- load.
ExpectError("ConnectionErrorHandler")
local COMMON, CHAPTER = "Streaming/Scripts/common.txt", "Streaming/Scripts/s01c01_new/script.txt"
local PROLOGUE = "Streaming/Scripts/s01c00_new/script.txt"
local function garbage() return string.rep("\0\255 garbage (", 300) end
local function cut(file) return ReadPack(file):sub(1, math.floor(#ReadPack(file) / 2)) end
-- `reports`: the warnings and errors that the player's reports and the analytics get of it, each run of the script
-- warning of the failure. At a first start the assets' and the intro's look-aheads run the prologue's twice more, and
-- are no report of their own: the prologue's build reports it as a chapter's build does.
local cases = {
    {what = "of random bytes in the common script", file = COMMON, bytes = garbage, reports = 2},
    {what = "cut short in the common script", file = COMMON, bytes = function() return cut(COMMON) end, reports = 2},
    {what = "of random bytes in the chapter's script", file = CHAPTER, bytes = garbage, reports = 3},
    {what = "cut short in the chapter's script", file = CHAPTER, bytes = function() return cut(CHAPTER) end,
     reports = 3},
    {what = "in a chapter's script that ends before its chapter is described", file = CHAPTER,
     bytes = function() return "function CreateChapter(factory) return nil end\n" end, reports = 1},
    {what = "of random bytes in the prologue's script at a first start", file = PROLOGUE, bytes = garbage,
     isFirstStart = true, reports = 3},
}
for number, case in ipairs(cases) do
    local kept = ReadPack(case.file)
    Substitute(case.file, case.bytes())
    if not case.isFirstStart then
        PreparePlayer {level = 3}
        SetInvestigation("chapter", 1)
    end
    Start {lang = number == 2 and "ru" or "en", width = 1280, height = 720}
    local confirm = ExpectFileTrouble("device_error_damaged_msg", case.file, case.what)
    local reports = 0
    for _, record in ipairs(Journal("analytics")) do
        if record.event == "report_event" and record.params.message:find("script") then reports = reports + 1 end
    end
    ExpectEqual(reports, case.reports, "the reports of the script " .. case.what)
    if number <= 2 then
        Wait(1)
        Shot("damaged_script_" .. (number == 2 and "ru" or "en"))
    end
    Tap(confirm)
    ExpectFileTrouble("device_error_damaged_msg", case.file, case.what .. " after a confirmation")
    Kill()
    Substitute(case.file, kept)
    RemoveData("")
end
