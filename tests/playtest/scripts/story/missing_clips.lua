-- A story call that names a clip which the content lacks fails as its own call does, writes that down, and leaves
-- nothing behind: no thought cloud over a head, no object that stops answering taps. Each tap on the globe runs the
-- next call of the table; a tap that only writes its failure down leaves the globe tappable for the next one.
local CASES = {
    {call = 'ShowAnimatedEmotion(CALVERIN, "Idea", 1)'},
    {call = 'Play(CALVERIN, "NoSuchClip")', failure = "domain=Tolvo.Calverin.Animation, code=3"},
    {call = 'SetEnd(CALVERIN, "NoSuchClip")', failure = "domain=Tolvo.Calverin.Animation, code=3"},
    {call = 'SetState("Fireplace", "NoSuchState")', failure = "domain=Tolvo.Calverin.View, code=5"},
    {call = 'ShowAnimatedEmotion(CALVERIN, "NoSuchFeeling", 0.2)', failure = "domain=Tolvo.Calverin.Dialog, code=6"},
    {call = 'ShowAnimatedEmotion(CALVERIN, "spec:NoSuchFeeling", 0.2)', failure = "domain=Tolvo.Calverin.Dialog, code=6"},
    {call = 'CustomizableStatePlay("Armchair", "NoSuchClip")', failure = "domain=Tolvo.Calverin.Animation, code=3"},
    {call = 'SetupAnim(CALVERIN, "NoSuchClip") ApplyAnim(CALVERIN)', logs = "Animation with name <NoSuchClip>"},
    {call = 'ResetAnim(CALVERIN)'},
    {call = 'SetupAnim(CALVERIN, "NoSuchClip") Walk(CALVERIN, "Talk_2")'},
    {call = 'SetupAnim(CALVERIN, "NoSuchClip") Walk(CALVERIN, "Talk_1")'},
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
    local line = "Interactive action failed: Error{" .. (case.failure or "")
    local before = logged(line)
    if case.failure then ExpectError(line) end
    if case.logs then ExpectError(case.logs) end
    Tap("Globe")
    Wait(0.5)
    if not case.failure and case.call:find("Emotion") then Expect(clouds() == 1, case.call .. ": a thought cloud") end
    Wait(3)
    ExpectEqual(logged(line) - before, case.failure and 1 or 0, case.call .. ": its failures")
    ExpectEqual(clouds(), 0, case.call .. ": thought clouds left on the screen")
end
