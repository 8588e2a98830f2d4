-- A server that sends a byte a second gets no further than one that does not answer: a request that has brought next
-- to nothing of its bundle after 30 s is asked again 5 s later, and after the fourth such time-out start-up tells of the
-- connection's trouble; once the server is sound again, the confirmed alert repeats the load and the game goes on.
ExpectError("ConnectionErrorHandler")
local ASSETS = "Bundles/62/Android/assets"
local function assetsRequests() return #Filter(ServerRequests(), function(path) return path == ASSETS end) end

SetServerFault(ASSETS, "Trickle")
Start()
SetWaitsForAnswers(false)
WaitUntil(function() return assetsRequests() == 1 end, "the request for the bundle")
local asked = RealTime()
local retry = WaitUntil(function() return FindTappable("RetryArea") or FindTappable("UIAlertWindow/Ok") end,
    "the connection alert", 200)
local waited = RealTime() - asked
Shot("trickle_alert")
Expect(math.abs(waited - (4 * 30 + 3 * 5)) < 2, "four time-outs and three waits, not " .. waited .. " s")
ExpectEqual(assetsRequests(), 4, "the requests for the bundle")
ExpectEqual(State().application, "Starting", "the state")

SetServerFault(ASSETS, "None")
SetWaitsForAnswers(true)
Tap(retry)
FollowStoryUntil(function() return State().application == "Working" end, "the story")
ExpectEqual(assetsRequests(), 5, "the requests for the bundle")
