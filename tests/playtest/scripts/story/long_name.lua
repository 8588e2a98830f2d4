-- The longest names that the player may give the assistant, of ordinary and of the widest letters, fit their plate on
-- one line, at every shape of the screen.
local NAMES = {"Wilhelmina Marchbanksley", "WWWWWWWWWWWW MMMMMMMMMMM"}
for _, name in ipairs(NAMES) do Expect(#name == 24, "a name of the greatest length: " .. name) end
Substitute("Streaming/Scripts/s01c00_new/script.txt", QuietChapterScript(0, {more = [[
function ApplyMission1Action0()
    Dialog(function() Say(RUVORA, "Happy", "s01c00_start_3") end)
    ActionCompleted()
end
]]}))

for index, NAME in ipairs(NAMES) do
    for _, size in ipairs {{1280, 720}, {1024, 768}, {2520, 1080}} do
        local where = string.format("%s at %dx%d", NAME, size[1], size[2])
        PreparePlayer {stars = 5}
        SetPlayer("mouseName", NAME)
        LaunchIntoStudy {width = size[1], height = size[2]}
        Tap("NotebookButton")
        Tap("NotebookWindow/ActionButton")
        WaitUntil(function()
            local found = Find("DialogPanel/NamePanel/Plate/Name")
            return found and found.text == NAME and found
        end, "the assistant's name on the plate")
        Wait(1)
        Shot(string.format("name%d_%dx%d", index, size[1], size[2]))
        -- Within the plate's margins, where its border leaves room, and at no less than the smallest size of text.
        local name = Find("DialogPanel/NamePanel/Plate/Name")
        ExpectEqual(name.lines, 1, "the lines of " .. where)
        Expect(name.textLeft >= name.left and name.textRight <= name.right, string.format(
            "%s drawn from %.0f to %.0f, within the plate's margins from %.0f to %.0f", where, name.textLeft,
            name.textRight, name.left, name.right))
        Kill()
        RemoveData("")
    end
end
