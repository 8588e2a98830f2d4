-- Every preference that the game writes in play is written at once, and a write that a full disk refuses is told at
-- once, with the cause and the place, as a switch of the sound is: the first press of Play, the answer to the question
-- before a dialog is skipped, and the new session after a long stay in the background. Each in a run of its own, since
-- a fault is told once a run.
local FILLER = "filler"
local KEY = "device_error_settings_no_room_msg"

Substitute("Streaming/Scripts/s01c00_new/script.txt", [[
function CreateChapter(f) return f.Chapter(1, 0, "s01c00_title", Cast(f), {Place(f, APARTMENT)}, {}) end
function CreateInvestigation(f)
    return f.Investigation(1, {f.Mission(1, "s01c00_mission_1", {0}, {f.SimpleAction()}, 1)})
end
function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({StudyRemarks(f)}) end
function PrepareLocation() GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}) end) end
function StartInvestigation() end
function ApplyMission1Action0()
    Dialog(function()
        Say(CALVERIN, "Default", "study_globe")
        Say(RUVORA, "Default", "study_window")
    end)
    ActionCompleted()
end
]])
PreparePlayer({level = 3, stars = 10})
AllowError("No room left")

--- The alert at once, its OK tapped, and the game left as it stood.
local function told(what, state)
    Tap(ExpectFileTrouble(KEY, "/data", what, state or "Working"))
    WaitUntilGone("UIAlertWindow")
    Kill()
    RemoveData(FILLER)
end

Start()
WaitForStartup()
WaitFor("MainLaunchScreen/Play")
ExpectEqual(State().window, nil, "an alert with room at the start")
FillData(FILLER)
Tap("MainLaunchScreen/Play")
told("at the first press of Play", "Ready")

LaunchIntoStudy()
FillData(FILLER)
Tap("NotebookButton")
WaitForWindow("Notebook")
Wait(1)
Tap("NotebookWindow/ActionButton")
WaitUntil(function() return Find("DialogPanel/=" .. Localize("study_globe")) end, "the first line")
Wait(1.1)
local skip = Find("DialogPanel/TopLine/SkipDialog")
Press(skip)
Release(skip)
WaitForWindow("Alert")
Tap("UIAlertWindow/Buttons/No")
told("at the answer before a skip")

Start()
WaitForStartup()
WaitFor("MainLaunchScreen/Play")
FillData(FILLER)
SetBackground(true)
StayAway(2000)
SetBackground(false)
told("at a new session", "Ready")
