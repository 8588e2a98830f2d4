-- The story locks the detective in his place: a tap on an object whose action names nobody makes him refuse it with one
-- of his refusal lines and runs nothing, also after a restart, an action that names him is refused as well, one that
-- allows him locked runs, and once an action has freed him the first object answers again.
local STORY = [[
function CreateChapter(f) return f.Chapter(1, 0, "s01c00_title", Cast(f), {Place(f, APARTMENT)}, {}) end

function CreateInvestigation(f)
    return f.Investigation(1, {f.Mission(1, "s01c00_mission_1", {0}, {f.SimpleAction()}, 1)})
end

local function remark(f, object, textKey, characterUids, allowLocked)
    local action = f.InteractiveAction(function() Speech(CALVERIN, {{textKey}}) end, nil, characterUids, allowLocked or false)
    return f.InteractiveObject(object, {{action}})
end

function CreateInteractiveEnvironment(f)
    return f.InteractiveEnvironment({f.InteractiveLocation(APARTMENT, {
        remark(f, "Globe", "study_globe"),
        remark(f, "Bookcase", "study_bookcase", nil, true),
        remark(f, "Window", "study_window", {CALVERIN}, true),
        f.InteractiveObject("Fireplace", {{f.InteractiveAction(function() SetLock(CALVERIN, false) end, nil, nil, true)}}),
    })})
end

function PrepareLocation() GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}) end) end
function StartInvestigation() SetLock(CALVERIN, true) end
function ApplyMission1Action0() ActionCompleted() end
]]

local function shown(text) return #Containing(Texts(), text:sub(1, 12)) > 0 end
local function refusalShown()
    for index = 0, 4 do
        if shown(Localize("lio_calverin_has_not_available_actions_" .. index)) then return true end
    end
end
local function waitForLine(key) WaitUntil(function() return shown(Localize(key)) end, key, 10) end
local function waitForQuiet() WaitUntil(function() return not refusalShown() and not shown(Localize("study_bookcase")) end, "quiet", 20) end

Substitute("Streaming/Scripts/s01c00_new/script.txt", STORY)
PreparePlayer()
Launch()
FollowStoryUntil(function() return State().idle and FindTappable("Globe") end, "the study")
Wait(1)
waitForQuiet()

Tap("Globe")
WaitUntil(refusalShown, "a refusal line", 10)
Wait(0.5)
Shot("refusal")
Expect(not shown(Localize("study_globe")), "no remark on the globe while the detective is locked")
ExpectEqual(#Events("analytics", "InteractiveObjectAction"), 1, "the tap reported")
ExpectEqual(Events("analytics", "InteractiveObjectAction")[1].params.notAvailable, true, "the tap reported as refused")

-- The restore of the scene locks him again.
Kill()
Launch()
FollowStoryUntil(function() return State().idle and FindTappable("Globe") end, "the study after a restart")
Wait(1)
waitForQuiet()
Tap("Globe")
WaitUntil(refusalShown, "a refusal line after a restart", 10)
waitForQuiet()

Tap("Window")
WaitUntil(refusalShown, "a refusal of an action that names the locked detective", 10)
waitForQuiet()

Tap("Bookcase")
waitForLine("study_bookcase")
Wait(0.5)
Shot("allowed")
Expect(not refusalShown(), "no refusal for an action that allows him locked")
waitForQuiet()

Tap("Fireplace")
Wait(1)
Tap("Globe")
waitForLine("study_globe")
