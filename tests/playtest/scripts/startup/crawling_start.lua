-- The prologue's bundles at 2 kB/s: each alone would be left to come, since two minutes into any of them its rest needs
-- less than ten, but all of them need twenty. Two minutes into the first, start-up tells of the connection's trouble,
-- since the start is judged as a whole, by the time that has passed, whatever the phone's clock is set to meanwhile;
-- once the server is sound again, the confirmed alert loads the chapter and the game goes on.
ExpectError("ConnectionErrorHandler")
local BUNDLES = {"Bundles/62/Android/s01c00_new", "Bundles/62/Android/calverin", "Bundles/62/Android/0000_calverinapartment"}
local function requests(path)
    return #Filter(ServerRequests(), function(asked) return asked == path end)
end

for _, bundle in ipairs(BUNDLES) do SetServerFault(bundle, "Trickle", 2000) end
Start()
SetWaitsForAnswers(false)
WaitUntil(function() return requests(BUNDLES[1]) == 1 end, "the request for the chapter's bundle", 3600)
local asked = RealTime()
Wait(30)
MoveClock(-24 * 3600)
Wait(30)
MoveClock(3600)
local retry = WaitUntil(function() return FindTappable("RetryArea") or FindTappable("UIAlertWindow/Ok") end,
    "the connection alert", 300)
local waited = RealTime() - asked
Expect(math.abs(waited - 120) < 4, "two minutes of a slow start, not " .. waited .. " s")
ExpectEqual(requests(BUNDLES[2]), 0, "the requests for the next bundle")
Shot("crawling_start_alert")

for _, bundle in ipairs(BUNDLES) do SetServerFault(bundle, "None") end
SetWaitsForAnswers(true)
Tap(retry)
FollowStoryUntil(function() return State().application == "Working" end, "the story")
ExpectEqual(requests(BUNDLES[1]), 2, "the requests for the chapter's bundle")
