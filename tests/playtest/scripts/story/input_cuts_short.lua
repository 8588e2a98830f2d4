-- An action of a tapped object that switches the location's input off as it begins is cut short there and then: a
-- wait, or a change of location. What was cut short must not go on: a second later nothing completes the wait, the
-- board that the action would have pinned stays empty, and the room is not loaded again, tap after tap.
local STORY = QuietChapterScript(0, {more = [[
local function object(f, name, run) return f.InteractiveObject(name, {{f.InteractiveAction(run)}}) end

function CreateInteractiveEnvironment(f)
    return f.InteractiveEnvironment({f.InteractiveLocation(APARTMENT, {
        object(f, "Globe", function() Delay(1) SetState("EvidenceBoard", "Pinned") end),
        object(f, "Bookcase", function() ChangeLocation(APARTMENT) SetState("EvidenceBoard", "Pinned") end),
    })})
end
]]})

local function boardShows(state)
    return #Filter(SceneObjects(), function(object) return object.path == "EvidenceBoard/Body/" .. state end) > 0
end
local function loads() return #Containing(LogLines(), "AsyncLoadScene") end

Substitute("Streaming/Scripts/s01c00_new/script.txt", STORY)
PreparePlayer()
LaunchIntoStudy()
Wait(1)

local loaded = loads()
for tap = 1, 2 do
    for _, object in ipairs({"Globe", "Bookcase"}) do
        Tap(object)
        WaitUntil(function() return State().locationInput end, "the location's input to come back", 5)
        Wait(2)
        local what = " after tap " .. tap .. " on the " .. object
        Expect(boardShows("Empty") and not boardShows("Pinned"), "the board still empty" .. what)
        ExpectEqual(loads(), loaded, "the room's loads" .. what)
    end
end
Shot("input_cuts_short")
