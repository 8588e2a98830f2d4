-- The prologue's bundles at 100 B/s would take over an hour: two minutes into the first of them, start-up tells of
-- the connection's trouble; once the server is sound again, the confirmed alert loads the chapter and the game goes on.
ExpectError("ConnectionErrorHandler")
local BUNDLES = {"Bundles/62/Android/s01c00_new", "Bundles/62/Android/calverin", "Bundles/62/Android/0000_calverinapartment"}
local function chapterRequests()
    return #Filter(ServerRequests(), function(path) return path == BUNDLES[1] end)
end

for _, bundle in ipairs(BUNDLES) do SetServerFault(bundle, "Trickle", 100) end
Start()
SetWaitsForAnswers(false)
WaitUntil(function() return chapterRequests() == 1 end, "the request for the chapter's bundle", 3600)
local asked = RealTime()
local retry = WaitUntil(function() return FindTappable("RetryArea") or FindTappable("UIAlertWindow/Ok") end,
    "the connection alert", 300)
local waited = RealTime() - asked
Expect(math.abs(waited - 120) < 3, "two minutes of a crawl, not " .. waited .. " s")
ExpectEqual(chapterRequests(), 1, "the requests for the chapter's bundle")

for _, bundle in ipairs(BUNDLES) do SetServerFault(bundle, "None") end
SetWaitsForAnswers(true)
Tap(retry)
FollowStoryUntil(function() return State().application == "Working" end, "the story")
ExpectEqual(chapterRequests(), 2, "the requests for the chapter's bundle")
