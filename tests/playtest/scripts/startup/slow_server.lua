-- A server that sends the common bundle at 40 kB/s takes six minutes over it, but it will be over within ten: it is
-- left to end, and the loading screen shows that it moves meanwhile.
local ASSETS = "Bundles/62/Android/assets"
local function assetsRequests() return #Filter(ServerRequests(), function(path) return path == ASSETS end) end
local function filled() return Find("MainPreloader/Loading/Bar/FillArea/Fill").right end

SetServerFault(ASSETS, "Trickle", 40000)
Start()
SetWaitsForAnswers(false)
WaitUntil(function() return assetsRequests() == 1 end, "the request for the bundle")
local asked = RealTime()
Wait(60)
local early = filled()
Wait(120)
local later = filled()
Shot("slow_loading")
Expect(later > early + 20, "the bar to fill, not to go from " .. early .. " to " .. later)
WaitUntil(function() return State().application ~= "Starting" end, "the end of start-up", 300)
local waited = RealTime() - asked
-- 14.9 MB at 40 kB/s.
Expect(math.abs(waited - 372) < 10, "the bundle in six minutes, not in " .. waited .. " s")
ExpectEqual(assetsRequests(), 1, "the requests for the bundle")
FollowStoryUntil(function() return State().application == "Working" end, "the story")
