-- The longest name that the player may give the assistant fits its plate on one line, at every shape of the screen.
local NAME = "Wilhelmina Marchbanksley"
Expect(#NAME == 24, "a name of the greatest length")
Substitute("Streaming/Scripts/s01c00_new/script.txt", QuietChapterScript(0, {more = [[
function ApplyMission1Action0()
    Dialog(function() Say(RUVORA, "Happy", "s01c00_start_3") end)
    ActionCompleted()
end
]]}))

for _, size in ipairs {{1280, 720}, {1024, 768}, {2520, 1080}} do
    PreparePlayer {stars = 5}
    SetPlayer("mouseName", NAME)
    LaunchIntoStudy {width = size[1], height = size[2]}
    Tap("NotebookButton")
    Tap("NotebookWindow/ActionButton")
    local name = WaitUntil(function()
        local found = Find("DialogPanel/NamePanel/Plate/Name")
        return found and found.text == NAME and found
    end, "the assistant's name on the plate")
    Wait(1)
    Shot(string.format("name_%dx%d", size[1], size[2]))
    ExpectEqual(Find("DialogPanel/NamePanel/Plate/Name").lines, 1,
        string.format("the lines of the name at %dx%d", size[1], size[2]))
    Kill()
    RemoveData("")
end
