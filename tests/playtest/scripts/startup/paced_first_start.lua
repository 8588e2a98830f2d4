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
PlayPacedStarts {
    paths = SLOW,
    rows = ROWS,
    tolerance = 3,
    started = function()
        while #Containing(DataFiles(), "calverin.sqlite") == 0 do Step() end
    end,
    requests = fetches,
    request = "the download of the intro",
    requestTimeout = 3600,
}

-- The intro is kept and every bundle cached, so what would crawl is never asked for.
for _, path in ipairs({"Remote/", "Bundles/"}) do SetServerFault(path, "Trickle", 1) end
local requests = #ServerRequests()
Start {width = 1136, height = 640}
SetWaitsForAnswers(false)
local seen = WaitForStartupEnd("the end of start-up", 900)
Expect(seen.path:find("MainLaunchScreen"), "the launch screen, not " .. seen.path)
ExpectEqual(#ServerRequests(), requests, "the requests of the return start")
