-- The dialog panel takes only the presses that begin once it is open: a press that comes as it opens, such as a tap
-- meant for what was there before, held until the line could be skipped, neither skips the first line nor asks to skip
-- the dialog; one that begins once it is open does.

Substitute("Streaming/Scripts/s01c00_new/script.txt", QuietChapterScript(0, {more = [[
function ApplyMission1Action0()
    Dialog(function()
        Say(CALVERIN, "Default", "study_globe")
        Say(RUVORA, "Default", "study_window")
    end)
    ActionCompleted()
end
]]}))

local function line(key) return Find("DialogPanel/=" .. Localize(key)) end

local function startDialog()
    PreparePlayer({level = 3, stars = 10})
    LaunchIntoStudy()
    Tap("NotebookButton")
    WaitForWindow("Notebook")
    Wait(1)
    Tap("NotebookWindow/ActionButton")
    WaitUntil(function() return line("study_globe") end, "the first line")
end

-- Where the panel's controls stand once it is open, and where a press would land while it opens.
startDialog()
Wait(1)
local places = {}
for _, path in ipairs {"DialogPanel/SkipLine", "DialogPanel/SkipDialog", "DialogPanel/TopLine"} do
    places[path] = Find(path)
end
--- The letterbox's top line slides down as the panel opens.
local function opening() return Find("DialogPanel/TopLine").top > places["DialogPanel/TopLine"].top + 1 end
Kill()
RemoveData("")

-- The button to skip the dialog comes in with the top line, under the place where it stands once open 12 frames in.
for _, case in ipairs {{"DialogPanel/SkipLine", 0}, {"DialogPanel/SkipLine", 12}, {"DialogPanel/SkipDialog", 12}} do
    local path, frames = table.unpack(case)
    local what = string.format("a press on %s %d frames into the panel's opening, held for a second and a half", path,
        frames)
    startDialog()
    Step(frames)
    Expect(opening(), "the panel still opening at " .. what)
    Press(places[path])
    Step(90)
    Release(places[path])
    Wait(1)
    ExpectEqual({line("study_globe") ~= nil, State().windows}, {true, {}}, "the first line and the windows after " .. what)
    -- Once open, the panel takes a press as it always did.
    Tap("DialogPanel/SkipLine")
    WaitUntil(function() return line("study_window") end, "the second line after a tap once the panel is open")
    Kill()
    RemoveData("")
end
