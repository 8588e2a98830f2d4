-- A first start whose common bundles come at once, and whose intro and prologue bundles come at 1 kB/s, would take
-- some two hours. Two minutes into the intro, start-up tells of the connection's trouble: the rest of the intro's
-- 699 kB and the prologue's own 381 kB, which the player waits for next, would still need sixteen minutes at that
-- rate. Once the server is sound again, the confirmed alert fetches the intro anew and start-up goes on.
ExpectError("ConnectionErrorHandler")
local SLOW = {"Remote/Video/"}
for _, name in ipairs({"s01c00_new", "calverin", "ruvora", "tock", "orwen", "fitch", "pennywhistle",
    "0000_calverinapartment"}) do
    table.insert(SLOW, "Bundles/62/Android/" .. name)
end
local function fetches() return #Containing(ServerRequests(), "Remote/Video/") end

for _, path in ipairs(SLOW) do SetServerFault(path, "Trickle", 1000) end
-- A screen of this height plays the intro of 480 lines.
Start {width = 1136, height = 640}
while #Containing(DataFiles(), "calverin.sqlite") == 0 do Step() end
SetWaitsForAnswers(false)
WaitUntil(function() return fetches() == 1 end, "the download of the intro", 3600)
ExpectEqual(Containing(ServerRequests(), "Remote/Video/")[1], "Remote/Video/Intro/Intro_480p_en.mp4", "the intro")
local asked = RealTime()
local retry = WaitUntil(function() return FindTappable("RetryArea") or FindTappable("UIAlertWindow/Ok") end,
    "the connection alert", 900)
local waited = RealTime() - asked
Expect(math.abs(waited - 120) < 3, "two minutes of a crawl, not " .. waited .. " s")
ExpectEqual(fetches(), 1, "the fetches of the intro")
ExpectEqual(#Containing(ServerRequests(), "Bundles/62/Android/s01c00_new"), 0, "the requests for the chapter's bundle")

for _, path in ipairs(SLOW) do SetServerFault(path, "None") end
SetWaitsForAnswers(true)
Tap(retry)
WaitFor("MainLaunchScreen/Play")
ExpectEqual(fetches(), 2, "the fetches of the intro")
