-- A task of the case whose script names clips, states and emotions that the content lacks still plays to its end: each
-- line is ended by a tap, the flourishes that are missing are written down, the task is done, and the next start
-- rebuilds the room as play left it, with nothing left to do again.
Substitute("Streaming/Scripts/s01c00_new/script.txt", [[
function CreateChapter(f) return f.Chapter(1, 0, "s01c00_title", Cast(f), {Place(f, APARTMENT)}, {}) end
function CreateInvestigation(f)
    return f.Investigation(1, {
        f.Mission(1, "s01c00_mission_1", {0}, {f.SimpleAction()}, 1),
        f.Mission(2, "s01c00_mission_2", {1}, {f.SimpleAction()}, 1),
    })
end
function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({StudyRemarks(f)}) end
function PrepareLocation() GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}) end) end
function StartInvestigation() end
function ApplyMission1Action0()
    Dialog(function()
        Say(CALVERIN, "Default", "study_globe", nil, nil, nil, "NoSuchFeeling")
        SetupAnim(CALVERIN, "NoSuchGesture", {notLoop = true})
        Say(CALVERIN, "Default", "study_window")
        SetupAnim(RUVORA, "NoSuchLoop")
        Say(RUVORA, "Default", "study_bookcase")
    end)
    ShowAnimatedEmotion(CALVERIN, "NoSuchFeeling", 0.2)
    Play(CALVERIN, "NoSuchClip")
    SetEnd("Globe", "NoSuchClip")
    SetState("Fireplace", "Lit")
    SetState("Fireplace", "NoSuchState")
    ActionCompleted()
end
function ApplyMission2Action0() ActionCompleted() end
]])
PreparePlayer({level = 3, stars = 10})

ExpectError("[ShowDialogLineTask#OnAnimatedEmotionComplete] Error{domain=Tolvo.Calverin.Dialog, code=6")
ExpectError("Requested trigger <NoSuchGesture>")
ExpectError("Animation with name <NoSuchLoop>")
local function lacking(call) return #Containing(LogLines(), "Error in ES API method " .. call .. "(): The content lacks") end
for _, call in ipairs({"ShowAnimatedEmotion", "Play", "SetEnd", "SetState"}) do
    ExpectError("Error in ES API method " .. call .. "(): The content lacks what the call names")
end
local function isLit() return Find("SceneView/Fireplace/Lit") ~= nil end

LaunchIntoStudy()
Expect(not isLit(), "a cold hearth at first")
Tap("NotebookButton")
WaitForWindow("Notebook")
Wait(1)
Tap("NotebookWindow/ActionButton")

for index, key in ipairs({"study_globe", "study_window", "study_bookcase"}) do
    WaitFor("DialogPanel/=" .. Localize(key))
    Wait(1.2)
    ExpectEqual(#FindAll("Emotion"), 0, "thought clouds over the line of " .. key)
    if index == 1 then
        Shot("missing_clips_in_a_case")
        -- The line whose emotion is missing still asks before the dialog is skipped.
        Tap("DialogPanel/TopLine/SkipDialog")
        WaitForWindow("Alert")
        Tap("UIAlertWindow/Buttons/No")
        WaitUntilGone("UIAlertWindow")
    end
    Tap("DialogPanel/SkipLine")
end
WaitUntil(function() return Story().progress > 0 end, "the first task to be done", 10)
ExpectEqual(#Containing(LogLines(), "Mission action failed"), 0, "tasks of the case that failed")
ExpectEqual(Story().missions, {2}, "the tasks open after the first")
Wait(1)
Expect(isLit(), "the fire lit, and kept so by the state that the hearth lacks")

local setEnds = lacking("SetEnd")
Kill()
LaunchIntoStudy()
Wait(2)
ExpectEqual(#Containing(LogLines(), "failed on restore"), 0, "tasks that fail again at the next start")
ExpectEqual(Story().missions, {2}, "the tasks open at the next start")
Expect(isLit(), "the fire lit at the next start")
ExpectEqual(lacking("SetEnd") - setEnds, 1, "the rebuilt step that the globe lacks")
