-- A tapped object whose action begins with a fade of the location screen. The fade turns the location's input off,
-- and that ends the action as it starts: the screen does not darken, nothing ends twice, and the object answers its
-- next tap in the same way.
local STORY = QuietChapterScript(0, {more = [[
local function object(f, name, run) return f.InteractiveObject(name, {{f.InteractiveAction(run)}}) end

function CreateInteractiveEnvironment(f)
    return f.InteractiveEnvironment({f.InteractiveLocation(APARTMENT, {
        object(f, "Globe", function() FadeOut(1) SetState("EvidenceBoard", "Pinned") end),
        object(f, "Bookcase", function() FadeOut(0) SetState("EvidenceBoard", "Pinned") end),
    })})
end
]]})

Substitute("Streaming/Scripts/s01c00_new/script.txt", STORY)
PreparePlayer()
LaunchIntoStudy()
Wait(1)

for _, name in ipairs({"Globe", "Bookcase", "Globe"}) do
    Tap(name)
    Step(6)
    Expect(Find("FadeFill") == nil, "no fade over the location after a tap on the " .. name)
    Expect(State().locationInput, "the location's input on after a tap on the " .. name)
    Wait(1.5)
end
Shot("tap_fade")
