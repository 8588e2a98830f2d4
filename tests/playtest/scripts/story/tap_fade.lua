-- A tapped object whose action begins with a fade of the location screen, either way. The fade turns the location's
-- input off, and that ends the action as it starts: the screen neither darkens nor stays dark, nothing ends twice, and
-- the object answers its next tap in the same way.
local STORY = QuietChapterScript(0, {more = [[
local function object(f, name, run) return f.InteractiveObject(name, {{f.InteractiveAction(run)}}) end

function CreateInteractiveEnvironment(f)
    return f.InteractiveEnvironment({f.InteractiveLocation(APARTMENT, {
        object(f, "Globe", function() FadeOut(1) SetState("EvidenceBoard", "Pinned") end),
        object(f, "Bookcase", function() FadeOut(0) SetState("EvidenceBoard", "Pinned") end),
        object(f, "Window", function() FadeIn(0.5) FadeOut(0.5) SetState("EvidenceBoard", "Pinned") end),
        object(f, "TeaTray", function() FadeIn(0) FadeOut(0) SetState("EvidenceBoard", "Pinned") end),
    })})
end
]]})

Substitute("Streaming/Scripts/s01c00_new/script.txt", STORY)
PreparePlayer()
LaunchIntoStudy()
Wait(1)

for _, name in ipairs({"Globe", "Bookcase", "Window", "TeaTray", "Globe", "Window"}) do
    Tap(name)
    Step(6)
    Shot("tap_" .. name)
    Expect(Find("FadeFill") == nil, "no fade over the location after a tap on the " .. name)
    Expect(State().locationInput, "the location's input on after a tap on the " .. name)
    Wait(1.5)
end
