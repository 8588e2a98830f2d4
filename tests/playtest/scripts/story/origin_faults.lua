-- A new player's opening comics whose description is malformed or has a page without balloons fail to load with the
-- code of what is wrong, and the prologue starts without them. (An empty or missing file is named as a damaged
-- file of the game and read again: story/missing_streaming_file.)
local ORIGIN = "Streaming/Data/s01c00_new/origin.txt"
local cases = {
    {"{", 19, "Exception during origin data parse"},
    {'{"pages": [{}]}', 21, "Exception during creation origin model"},
}
for _, case in ipairs(cases) do
    local text, code, description = case[1], case[2], case[3]
    Substitute(ORIGIN, text)
    -- The load behind the launch screen meets the fault first, then the start of the chapter does.
    ExpectError("domain=Tolvo.Calverin.Chapter, code=" .. code .. ", description=" .. description)
    Start()
    -- The prologue starts without them, where a failed load once left its investigation unstarted in a study with
    -- nothing to do: it goes on to the naming of the assistant.
    FollowStoryUntil(function() return State().window == "InputMouseName" end, "the prologue to go on", 120)
    ExpectEqual({Story().season, Story().chapter, Story().location}, {1, 0, "0000_CalverinApartment"}, "the place")
    Expect(Story().state ~= "NotStarted", "the investigation started")
    Kill()
    RemoveData("")
end
