-- A player who has not seen the intro, with a save in chapter 1: while the intro downloads, start-up counts the
-- prologue's bundles among what it still waits for, and drops them once chapter 1 names its own. Those 8692 kB come at
-- 12.3 kB/s, in 707 s: two minutes in, 587 s are left, so the start is left to finish; the prologue's 382 kB, never
-- fetched, would have made 618 s of it.
ServePack()
PreparePlayer {introShowed = false}
BeginChapterOne()
local CHAPTER = {"s01c01_new", "calverin", "ruvora", "tock", "orwen", "fitch", "pennywhistle",
    "0000_calverinapartment", "0001_tockworkshop"}
for _, name in ipairs(CHAPTER) do SetServerFault("Bundles/62/Android/" .. name, "Trickle", 12300) end
local function requests(prefix) return #Containing(ServerRequests(), prefix) end

Start {width = 1136, height = 640}
SetWaitsForAnswers(false)
WaitUntil(function() return requests("Bundles/62/Android/s01c01_new") == 1 end, "the chapter's first bundle", 600)
local asked = RealTime()
local seen = WaitUntil(function()
    return FindTappable("RetryArea") or FindTappable("UIAlertWindow/Ok") or FindTappable("MainLaunchScreen/Play")
end, "the end of start-up", 1800)
local waited = RealTime() - asked
Expect(seen.path:find("MainLaunchScreen"), "the launch screen, not " .. seen.path .. " after " .. waited .. " s")
Expect(math.abs(waited - 707) < 5, "707 s of chapter 1's bundles, not " .. waited .. " s")
ExpectEqual(requests("Remote/Video/"), 1, "the fetches of the intro")
ExpectEqual(requests("Bundles/62/Android/s01c00"), 0, "the requests for the prologue's bundles")
