-- What the content check refuses in a tap cuts the tap short at run time, and what it lets stand does not: a window that
-- opens, a fade and a level end the tap as they begin, so the board that the tap would pin next stays empty, while a
-- caption over the location, a camera move or a remark play to their end and the board is pinned.
local CALLS = {
    {call = 'ShowChapterTitle()', ends = false},
    {call = 'ShowLocationCaption("s01c00_title", "s01c00_title")', ends = false},
    {call = 'MoveCamera(CALVERIN, 0.5)', ends = false},
    {call = 'Speech(CALVERIN, {{"study_globe"}})', ends = false},
    {call = 'ShowInputNameWindow()', ends = true},
    {call = 'OfferEnableNotifications()', ends = true},
    {call = 'FadeOut(0.5) FadeIn(0.5)', ends = true},
    {call = 'PlayLevel()', ends = true},
}
local runs = {}
for _, case in ipairs(CALLS) do runs[#runs + 1] = "function() " .. case.call .. " end" end
local STORY = QuietChapterScript(0, {more = "local CALLS = {" .. table.concat(runs, ", ") .. [[}
local tapped = 0
local function object(f, name, run) return f.InteractiveObject(name, {{f.InteractiveAction(run)}}) end

function CreateInteractiveEnvironment(f)
    return f.InteractiveEnvironment({f.InteractiveLocation(APARTMENT, {
        object(f, "Globe", function() tapped = tapped + 1 CALLS[tapped]() SetState("EvidenceBoard", "Pinned") end),
        object(f, "Bookcase", function() SetState("EvidenceBoard", "Empty") end),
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
for _, case in ipairs(CALLS) do
    Tap("Globe")
    Wait(5)
    ExpectEqual(boardShows("Pinned"), not case.ends, "the board pinned after a tap with " .. case.call)
    if State().screen ~= "Location" then break end
    Tap("Bookcase")
    WaitUntil(function() return boardShows("Empty") end, "the board to be cleared after " .. case.call, 5)
end
ExpectEqual(State().screen, "Game", "the level that the last tap began")
