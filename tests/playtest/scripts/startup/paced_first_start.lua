-- First starts whose common bundles come at once, and whose intro (699 kB) and prologue bundles (6079 kB) come at one
-- rate: the connection alert tells of a start that, two minutes into the intro, would still need more than ten
-- minutes, and a start that would not is left to finish. Then a return start that fetches nothing tells nothing.
ExpectError("ConnectionErrorHandler")
local SLOW = {"Remote/Video/"}
for _, name in ipairs({"s01c00_new", "calverin", "ruvora", "tock", "orwen", "fitch", "pennywhistle",
    "0000_calverinapartment"}) do
    table.insert(SLOW, "Bundles/62/Android/" .. name)
end
local function fetches() return #Containing(ServerRequests(), "Remote/Video/") end
local function SetRate(rate)
    for _, path in ipairs(SLOW) do
        if rate then SetServerFault(path, "Trickle", rate) else SetServerFault(path, "None") end
    end
end

-- The seconds from the intro's request to the alert, or to the launch screen. The intro's step foresees the prologue's
-- bundles with the chapter's locations and characters, so the start is judged by 6778 kB from the intro's request:
-- the edge is at 6778 kB / 720 s, some 9414 B/s.
local ROWS = {
    -- 3389 s in all, 3269 s left at 120 s.
    {rate = 2000, alert = 121},
    -- 2259 s in all, 2139 s left at 120 s.
    {rate = 3000, alert = 121},
    -- 753 s in all, 633 s left at 120 s: the intro, read back from the disk as it ends, is no download.
    {rate = 9000, alert = 121},
    -- 692 s in all, 572 s left at 120 s.
    {rate = 9800, launch = 694},
    -- 678 s in all, 558 s left at 120 s.
    {rate = 10000, launch = 680},
}
for _, row in ipairs(ROWS) do
    RemoveData("")
    SetRate(row.rate)
    local before = fetches()
    Start {width = 1136, height = 640}
    while #Containing(DataFiles(), "calverin.sqlite") == 0 do Step() end
    SetWaitsForAnswers(false)
    WaitUntil(function() return fetches() == before + 1 end, "the download of the intro", 3600)
    local asked = RealTime()
    local seen = WaitUntil(function()
        return FindTappable("RetryArea") or FindTappable("UIAlertWindow/Ok") or FindTappable("MainLaunchScreen/Play")
    end, "the end of start-up", 1800)
    local waited = RealTime() - asked
    local isAlert = not seen.path:find("MainLaunchScreen")
    ExpectEqual(isAlert, row.alert ~= nil, "the alert at " .. row.rate .. " B/s, after " .. waited .. " s")
    local expected = row.alert or row.launch
    Expect(math.abs(waited - expected) < 3, row.rate .. " B/s: " .. expected .. " s, not " .. waited .. " s")
    SetRate(nil)
    SetWaitsForAnswers(true)
    if isAlert then
        Tap(seen)
        WaitFor("MainLaunchScreen/Play")
    end
    Quit()
end

-- The intro is kept and every bundle cached, so what would crawl is never asked for.
for _, path in ipairs({"Remote/", "Bundles/"}) do SetServerFault(path, "Trickle", 1) end
local requests = #ServerRequests()
Start {width = 1136, height = 640}
SetWaitsForAnswers(false)
local seen = WaitUntil(function()
    return FindTappable("RetryArea") or FindTappable("UIAlertWindow/Ok") or FindTappable("MainLaunchScreen/Play")
end, "the end of start-up", 900)
Expect(seen.path:find("MainLaunchScreen"), "the launch screen, not " .. seen.path)
ExpectEqual(#ServerRequests(), requests, "the requests of the return start")
