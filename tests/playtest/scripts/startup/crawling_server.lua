-- A server that sends the common bundle at 1 kB/s would take four hours: the request gets going, so it is not sent
-- again, but two minutes in, start-up tells of the connection's trouble. Try Again on a server that still crawls is
-- told so as soon; once the server is sound again, the confirmed alert repeats the load and the game goes on.
ExpectError("ConnectionErrorHandler")
local ASSETS = "Bundles/62/Android/assets"
local function assetsRequests() return #Filter(ServerRequests(), function(path) return path == ASSETS end) end
local function alert() return FindTappable("RetryArea") or FindTappable("UIAlertWindow/Ok") end

SetServerFault(ASSETS, "Trickle", 1000)
Start()
SetWaitsForAnswers(false)
for attempt = 1, 2 do
    WaitUntil(function() return assetsRequests() == attempt end, "the request for the bundle")
    local asked = RealTime()
    local retry = WaitUntil(alert, "the connection alert", 300)
    local waited = RealTime() - asked
    Expect(math.abs(waited - 120) < 3, "two minutes of a crawl, not " .. waited .. " s")
    ExpectEqual(assetsRequests(), attempt, "the requests for the bundle")
    ExpectEqual(State().application, "Starting", "the state")
    if attempt == 1 then
        Shot("crawl_alert")
        Tap(retry)
        WaitUntil(function() return not alert() end, "the alert to close")
    else
        SetServerFault(ASSETS, "None")
        SetWaitsForAnswers(true)
        Tap(retry)
    end
end
FollowStoryUntil(function() return State().application == "Working" end, "the story")
ExpectEqual(assetsRequests(), 3, "the requests for the bundle")
