-- The pace of a dialog as the player meets it: no tap ends a line in its first second, a line with an emotion over the
-- speaker's head lasts until the emotion has gone, the first press of Skip asks and any answer is kept on the device,
-- and a skip ends every line left in that scene of the story at once, while the next scene is read again line by line.

Substitute("Streaming/Scripts/s01c00_new/script.txt", [[
function CreateChapter(f) return f.Chapter(1, 0, "s01c00_title", Cast(f), {Place(f, APARTMENT)}, {}) end
function CreateInvestigation(f)
    return f.Investigation(1, {f.Mission(1, "s01c00_mission_1", {0}, {f.SimpleAction(), f.SimpleAction()}, 1)})
end
function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({StudyRemarks(f)}) end
function PrepareLocation() GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}) end) end
function StartInvestigation() end
function ApplyMission1Action0()
    Dialog(function()
        Say(CALVERIN, "Default", "study_globe")
        Say(RUVORA, "Default", "study_window", nil, nil, nil, "Heart")
        Say(CALVERIN, "Default", "study_bookcase")
    end)
    ActionCompleted()
end
function ApplyMission1Action1()
    Dialog(function()
        Say(RUVORA, "Default", "study_tea_tray")
        Say(CALVERIN, "Default", "study_fireplace")
    end)
    ActionCompleted()
end
]])
PreparePlayer({level = 3, stars = 10})

local function startAction()
    Tap("NotebookButton")
    WaitForWindow("Notebook")
    Wait(1)
    Tap("NotebookWindow/ActionButton")
end
local function line(key) return Find("DialogPanel/=" .. Localize(key)) end
local function press(path)
    local target = Find(path)
    Press(target)
    Release(target)
end
--- Steps until the dialog has gone, and tells whether the line of `key` showed on the way.
local function showsOnItsWayOut(key)
    local shown = false
    WaitUntil(function()
        shown = shown or line(key) ~= nil
        return not Find("DialogPanel/SkipLine")
    end, "the dialog to end", 3)
    return shown
end

LaunchIntoStudy()
startAction()
WaitUntil(function() return line("study_globe") end, "the first line")
Step(48)
press("DialogPanel/SkipLine")
Step(6)
Expect(line("study_globe"), "the first line after a tap in its first second")
Step(12)
press("DialogPanel/SkipLine")
WaitUntil(function() return line("study_window") end, "the second line after a tap past its first second", 0.2)

-- The question is asked once, and a No is kept too: the next press skips at once, and with the line the rest of the
-- scene goes without showing. The line's emotion idles until then, and the line waits for it to go.
Wait(1.1)
ExpectEqual(Playing("Emotion/Cloud"), "IdleHeart", "the emotion over the speaker")
press("DialogPanel/TopLine/SkipDialog")
WaitForWindow("Alert")
Tap("UIAlertWindow/Buttons/No")
WaitUntilGone("UIAlertWindow")
Expect(line("study_window"), "the line after a No")
press("DialogPanel/TopLine/SkipDialog")
Step()
ExpectEqual(Playing("Emotion/Cloud"), "DisappearHeart", "the emotion as its line is skipped")
Expect(line("study_window"), "the line while its emotion goes")
Expect(not showsOnItsWayOut("study_bookcase"), "the line after the skip not shown")
Expect(not Find("Emotion"), "the emotion once its line has ended")
Expect(not State().window, "no question after the first answer")

-- The answer is kept on the device: on the next start it still holds, and the next scene shows its first line.
Quit()
Expect(ReadData("preferences.json"):find('"dialog_was_skipped":1', 1, true), "the answer kept")
LaunchIntoStudy()
startAction()
WaitUntil(function() return line("study_tea_tray") end, "the next scene's first line")
Wait(1.1)
press("DialogPanel/TopLine/SkipDialog")
Expect(not showsOnItsWayOut("study_fireplace"), "the next scene's last line not shown")
Expect(not State().window, "no question after a restart")
