-- A server that sends the common bundle in chunks, with no size, at 200 kB/s: the bundle gets going at once, so it is
-- never taken for one that does not start, and start-up goes on once its 14.9 MB have come, some 75 s later.
local ASSETS = "Bundles/62/Android/assets"
local function assetsRequests() return #Filter(ServerRequests(), function(path) return path == ASSETS end) end

SetServerFault(ASSETS, "Trickle", 200000, "Chunked")
Start()
SetWaitsForAnswers(false)
WaitUntil(function() return assetsRequests() == 1 end, "the request for the bundle")
local asked = RealTime()
WaitUntil(function() return State().application ~= "Starting" end, "the end of start-up", 300)
local waited = RealTime() - asked
Expect(math.abs(waited - 75) < 5, "the bundle in 75 s, not in " .. waited .. " s")
ExpectEqual(assetsRequests(), 1, "the requests for the bundle")
SetWaitsForAnswers(true)
FollowStoryUntil(function() return State().application == "Working" end, "the story")
