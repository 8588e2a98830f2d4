-- A server that sends the common bundle in chunks, with no size: at 10 kB/s it would take 25 minutes, which the size
-- that the pack gives of the bundle tells, so two minutes in, start-up tells of the connection's trouble. At 200 kB/s
-- the bundle gets going at once, so it is never taken for one that does not start: Try Again takes it, and start-up
-- goes on once its 14.9 MB have come, some 75 s later.
ExpectError("ConnectionErrorHandler")
local ASSETS = "Bundles/62/Android/assets"
local function assetsRequests() return #Filter(ServerRequests(), function(path) return path == ASSETS end) end

SetServerFault(ASSETS, "Trickle", 10000, "Chunked")
Start()
SetWaitsForAnswers(false)
WaitUntil(function() return assetsRequests() == 1 end, "the request for the bundle")
local asked = RealTime()
local retry = WaitUntil(function() return FindTappable("RetryArea") or FindTappable("UIAlertWindow/Ok") end,
    "the connection alert", 300)
local waited = RealTime() - asked
Expect(math.abs(waited - 120) < 3, "two minutes of a chunked crawl, not " .. waited .. " s")
ExpectEqual(State().application, "Starting", "the state")
Shot("chunked_crawl_alert")

SetServerFault(ASSETS, "Trickle", 200000, "Chunked")
Tap(retry)
WaitUntil(function() return assetsRequests() == 2 end, "the request for the bundle again")
asked = RealTime()
WaitUntil(function() return State().application ~= "Starting" end, "the end of start-up", 300)
waited = RealTime() - asked
Expect(math.abs(waited - 75) < 5, "the bundle in 75 s, not in " .. waited .. " s")
ExpectEqual(assetsRequests(), 2, "the requests for the bundle")
SetWaitsForAnswers(true)
FollowStoryUntil(function() return State().application == "Working" end, "the story")
