-- A story call that names a clip, a state or an emotion which the content lacks writes that down under its own name and
-- the story goes on without it: no thought cloud stays over a head, and the tapped object answers the next tap. Each
-- tap on the globe runs the next call of the table; the first and the last show an emotion that the content has.
local LACKS = "The content lacks what the call names"
local CASES = {
    {call = 'ShowAnimatedEmotion(CALVERIN, "Idea", 1)', cloud = true},
    {call = 'Play(CALVERIN, "NoSuchClip")', logs = "Play(): " .. LACKS},
    {call = 'SetEnd(CALVERIN, "NoSuchClip")', logs = "SetEnd(): " .. LACKS},
    {call = 'SetState("Fireplace", "NoSuchState")', logs = "SetState(): " .. LACKS},
    {call = 'ShowAnimatedEmotion(CALVERIN, "NoSuchFeeling", 0.2)', logs = "ShowAnimatedEmotion(): " .. LACKS},
    {call = 'ShowAnimatedEmotion(CALVERIN, "spec:NoSuchFeeling", 0.2)', logs = "ShowAnimatedEmotion(): " .. LACKS},
    {call = 'CustomizableStatePlay("Armchair", "NoSuchClip")', logs = "CustomizableStatePlay(): " .. LACKS},
    -- Switching a loop on never fails: the character's animator writes down that it has no such clip.
    {call = 'SetupAnim(CALVERIN, "NoSuchClip") ApplyAnim(CALVERIN)', logs = "Animation with name <NoSuchClip>"},
    {call = 'ResetAnim(CALVERIN)'},
    {call = 'SetupAnim(CALVERIN, "NoSuchClip") Walk(CALVERIN, "Talk_2")'},
    {call = 'ShowAnimatedEmotion(CALVERIN, "Idea", 1)', cloud = true},
}

local calls = {}
for index, case in ipairs(CASES) do calls[index] = "function() " .. case.call .. " end" end
local STORY = QuietChapterScript(0, {more = [[
local CASES = {]] .. table.concat(calls, ",\n") .. [[}
local next = 0

function CreateInteractiveEnvironment(f)
    local run = f.InteractiveAction(function()
        next = next + 1
        CASES[next]()
    end)
    return f.InteractiveEnvironment({f.InteractiveLocation(APARTMENT, {f.InteractiveObject("Globe", {{run}})})})
end
]]})

local function logged(text) return #Containing(LogLines(), text) end
local function clouds() return #FindAll("Emotion") end

Substitute("Streaming/Scripts/s01c00_new/script.txt", STORY)
PreparePlayer()
LaunchIntoStudy()
Wait(1)

for _, case in ipairs(CASES) do
    local before = case.logs and logged(case.logs)
    if case.logs then ExpectError(case.logs) end
    Tap("Globe")
    Wait(0.5)
    ExpectEqual(clouds(), case.cloud and 1 or 0, case.call .. ": thought clouds over a head")
    Wait(3)
    if case.logs then ExpectEqual(logged(case.logs) - before, 1, case.call .. ": its line") end
    ExpectEqual(clouds(), 0, case.call .. ": thought clouds left behind")
end
ExpectEqual(logged("Interactive action failed"), 0, "actions of the globe that failed")
