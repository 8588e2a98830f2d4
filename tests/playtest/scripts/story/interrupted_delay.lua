-- A wait in a tapped object's action switches the location's input off, which cuts the action short as it begins. The
-- wait that was cut short must not go on: a second later nothing completes it, and the board that the action would
-- have pinned stays empty, tap after tap.
local STORY = QuietChapterScript(0, {more = [[
function CreateInteractiveEnvironment(f)
    return f.InteractiveEnvironment({f.InteractiveLocation(APARTMENT, {
        f.InteractiveObject("Globe", {{f.InteractiveAction(function() Delay(1) SetState("EvidenceBoard", "Pinned") end)}}),
    })})
end
]]})

local function boardShows(state)
    return #Filter(SceneObjects(), function(object) return object.path == "EvidenceBoard/Body/" .. state end) > 0
end

Substitute("Streaming/Scripts/s01c00_new/script.txt", STORY)
PreparePlayer()
LaunchIntoStudy()
Wait(1)

for tap = 1, 2 do
    Tap("Globe")
    WaitUntil(function() return State().locationInput end, "the location's input to come back", 5)
    Wait(2)
    Expect(boardShows("Empty") and not boardShows("Pinned"), "the board still empty after tap " .. tap)
end
Shot("interrupted_delay")
