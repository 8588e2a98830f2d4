-- A dialog's panel opens once and stays open to its last line: each new line changes only what differs from the line
-- before. The letterbox and the balloon keep still throughout. The same speaker with the same face moves no portrait;
-- a new face of the speaker takes the old one's place; a new character takes a side's place; and when the other side
-- speaks, the two portraits trade the speaker's look and the listener's within a few frames, neither fading out.
Substitute("Streaming/Scripts/s01c00_new/script.txt", [[
function CreateChapter(f) return f.Chapter(1, 0, "s01c00_title", Cast(f), {Place(f, APARTMENT)}, {}) end
function CreateInvestigation(f)
    return f.Investigation(1, {f.Mission(1, "s01c00_mission_1", {0}, {f.SimpleAction(), f.SimpleAction()}, 1)})
end
function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({StudyRemarks(f)}) end
function PrepareLocation()
    GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}, {TOCK, "Talk_2"}) end)
end
function StartInvestigation() end
function ApplyMission1Action0()
    Dialog(function()
        Say(CALVERIN, "Default", "study_globe")
        Say(CALVERIN, "Default", "study_window")
        Say(CALVERIN, "Happy", "study_bookcase")
        Say(RUVORA, "Default", "study_tea_tray")
        Say(TOCK, "Default", "study_fireplace")
    end)
    ActionCompleted()
end
]])
PreparePlayer({level = 3, stars = 10, mouseName = "Nib"})
LaunchIntoStudy()
Tap("NotebookButton")
WaitForWindow("Notebook")
Wait(1)
Tap("NotebookWindow/ActionButton")

local function line(key) return Find("DialogPanel/=" .. Localize(key)) end
--- The portraits shown on a side, as text: each image's opacity and box.
local function side(name)
    local shown = {}
    for _, image in ipairs({"A", "B"}) do
        local face = Find("DialogPanel/" .. name .. "/Portraits/" .. image)
        if face then shown[#shown + 1] = ("%s %.2f [%d %d %d %d]"):format(image, face.alpha, face.left, face.bottom, face.right, face.top) end
    end
    return table.concat(shown, ", ")
end
local function width(name)
    local face = Find("DialogPanel/" .. name .. "/Portraits/A") or Find("DialogPanel/" .. name .. "/Portraits/B")
    return face.right - face.left
end
--- What can move in the panel, as it stands now.
local function look()
    return {
        top = Find("DialogPanel/TopLine").bottom, bottom = Find("DialogPanel/BottomLine").top, left = side("Left"),
        right = side("Right"), leftWidth = width("Left"), rightWidth = width("Right"),
        leftPlays = Playing("DialogPanel/Left/Portraits"), rightPlays = Playing("DialogPanel/Right/Portraits"),
    }
end
--- Taps on to the line of `key` and gives the panel's look before the tap and in each of the 20 frames after it,
--- taking pictures of the first frames under `name`.
local function tapOnTo(key, name)
    Wait(1.2)
    local before, after = look(), {}
    local area = Find("DialogPanel/SkipLine")
    Press(area)
    Release(area)
    for frame = 1, 20 do
        after[frame] = look()
        if frame == 1 or frame == 4 or frame == 8 then Shot(name .. "_" .. frame) end
        Step()
    end
    Expect(line(key), "the line after the tap, for " .. name)
    for frame, now in ipairs(after) do
        ExpectEqual({now.top, now.bottom}, {before.top, before.bottom}, "the letterbox in frame " .. frame .. " of " .. name)
    end
    return before, after
end
local function opaque(look) return not (look.left .. look.right):find("0%.%d%d") end

WaitUntil(function() return line("study_globe") end, "the first line")

local before, after = tapOnTo("study_window", "same_face")
for frame, now in ipairs(after) do
    ExpectEqual({now.left, now.right}, {before.left, before.right}, "the portraits in frame " .. frame .. " of the same face")
end

before, after = tapOnTo("study_bookcase", "new_face")
ExpectEqual(after[1].leftPlays, "EmotionReplace", "the speaker's side for a new face")
for frame, now in ipairs(after) do
    ExpectEqual(now.right, before.right, "the listener in frame " .. frame .. " of a new face")
end

before, after = tapOnTo("study_tea_tray", "other_side")
local between = false
for frame, now in ipairs(after) do
    Expect(opaque(now), "both portraits opaque in frame " .. frame .. " of the other side speaking: " .. now.left .. "; " .. now.right)
    ExpectEqual({now.leftPlays, now.rightPlays}, {before.leftPlays, before.rightPlays}, "no portrait animation in frame " .. frame .. " of the other side speaking")
    between = between or (now.rightWidth > before.rightWidth and now.rightWidth < after[#after].rightWidth)
end
Expect(after[#after].rightWidth > before.rightWidth and after[#after].leftWidth < before.leftWidth, "the speaker larger than the listener")
Expect(between, "the speaker growing over some frames")

before, after = tapOnTo("study_fireplace", "new_character")
ExpectEqual(after[1].leftPlays, "CharacterReplace", "the side of a new character")
for frame, now in ipairs(after) do
    Expect(not now.right:find("0%.%d%d"), "the other side opaque in frame " .. frame .. " of a new character: " .. now.right)
    ExpectEqual(now.rightPlays, before.rightPlays, "no animation of the other side in frame " .. frame .. " of a new character")
end

-- The panel closes once, after the last line, and the HUD comes back.
Wait(1.2)
Tap("DialogPanel/SkipLine")
WaitUntilGone("DialogPanel")
WaitFor("NotebookButton")
