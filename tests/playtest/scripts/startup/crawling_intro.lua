-- An intro that comes at 100 B/s would take two hours: two minutes into its download, start-up tells of the
-- connection's trouble, and once the server is sound again the confirmed alert fetches it and start-up goes on.
ExpectError("ConnectionErrorHandler")
local function fetches() return #Containing(ServerRequests(), "Remote/Video/") end

SetServerFault("Remote/Video/", "Trickle", 100)
Start()
while #Containing(DataFiles(), "calverin.sqlite") == 0 do Step() end
SetWaitsForAnswers(false)
WaitUntil(function() return fetches() == 1 end, "the download", 3600)
local asked = RealTime()
local retry = WaitUntil(function() return FindTappable("RetryArea") or FindTappable("UIAlertWindow/Ok") end,
    "the connection alert", 300)
local waited = RealTime() - asked
Expect(math.abs(waited - 120) < 3, "two minutes of a crawl, not " .. waited .. " s")
Shot("crawling_intro_alert")
ExpectEqual(fetches(), 1, "the fetches of the intro")

SetServerFault("Remote/Video/", "None")
SetWaitsForAnswers(true)
Tap(retry)
WaitFor("MainLaunchScreen/Play")
ExpectEqual(fetches(), 2, "the fetches of the intro")
