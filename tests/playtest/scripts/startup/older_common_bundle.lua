-- First starts whose cache holds an earlier pack's common bundle (of another size) and nothing more, and whose every
-- download comes at one rate: the common bundles (14895 kB) are fetched again, then the intro (699 kB) and the
-- prologue's bundles (6079 kB), 21673 kB in all. A start that two minutes in would still need more than ten minutes is
-- told then, as on an empty cache: the edge is at 21673000 / 720 = 30101 B/s.
ExpectError("ConnectionErrorHandler")
local function commonFetches() return #Containing(ServerRequests(), "Bundles/62/Android/assets") end
local function SetRate(rate)
    for _, path in ipairs({"Bundles/", "Remote/"}) do
        if rate then SetServerFault(path, "Trickle", rate) else SetServerFault(path, "None") end
    end
end

local ROWS = {
    -- 21673000 / 22000 = 985 s in all; 21673000 - 120 * 22000 = 19033000 B, 865 s left at 120 s.
    {rate = 22000, alert = 121},
    -- 867 s in all; 747 s left at 120 s.
    {rate = 25000, alert = 121},
    -- 747 s in all; 627 s left at 120 s.
    {rate = 29000, alert = 121},
    -- 699 s in all: left to finish.
    {rate = 31000, launch = 701},
}
for _, row in ipairs(ROWS) do
    RemoveData("")
    SetRate(nil)
    Start {width = 1136, height = 640}
    WaitFor("MainLaunchScreen/Play")
    Quit()
    local common = {}
    for _, file in ipairs(DataFiles()) do
        if file:match("^Cache/Bundles/assets/") then
            local bytes = ReadData(file)
            if #bytes > 1000000 then common[file] = bytes:sub(1, math.floor(#bytes / 2)) end
        end
    end
    RemoveData("")
    local kept = 0
    for file, bytes in pairs(common) do
        WriteData(file, bytes)
        kept = kept + 1
    end
    ExpectEqual(kept, 1, "the earlier pack's common bundles")
    SetRate(row.rate)
    local before = commonFetches()
    Start {width = 1136, height = 640}
    SetWaitsForAnswers(false)
    WaitUntil(function() return commonFetches() == before + 1 end, "the download of the common bundle", 600)
    local asked = RealTime()
    local seen = WaitUntil(function()
        return FindTappable("RetryArea") or FindTappable("UIAlertWindow/Ok") or FindTappable("MainLaunchScreen/Play")
    end, "the end of start-up", 1800)
    local waited = RealTime() - asked
    local isAlert = not seen.path:find("MainLaunchScreen")
    Print(row.rate .. " B/s: " .. (isAlert and "alert" or "launch") .. " after " .. waited .. " s")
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

-- A return start whose prologue's bundles are cached and whose common bundle is cut in half, everything at 25000 B/s:
-- only the common bundle is fetched again, 14895000 / 25000 = 596 s in all, 476 s left at 120 s, so it is left to
-- finish and never told.
RemoveData("")
SetRate(nil)
Start {width = 1136, height = 640}
WaitFor("MainLaunchScreen/Play")
Quit()
local halved = 0
for _, file in ipairs(DataFiles()) do
    if file:match("^Cache/Bundles/assets/") then
        local bytes = ReadData(file)
        if #bytes > 1000000 then
            WriteData(file, bytes:sub(1, math.floor(#bytes / 2)))
            halved = halved + 1
        end
    end
end
ExpectEqual(halved, 1, "the returning player's common bundles")
SetRate(25000)
local before = commonFetches()
local beforeAll = #ServerRequests()
Start {width = 1136, height = 640}
SetWaitsForAnswers(false)
WaitUntil(function() return commonFetches() == before + 1 end, "the download of the common bundle", 600)
local asked = RealTime()
local seen = WaitUntil(function()
    return FindTappable("RetryArea") or FindTappable("UIAlertWindow/Ok") or FindTappable("MainLaunchScreen/Play")
end, "the end of the return start", 1800)
local waited = RealTime() - asked
Print("return start at 25000 B/s: " .. seen.path .. " after " .. waited .. " s")
ExpectEqual(#ServerRequests() - beforeAll, 1, "the return start's downloads")
ExpectEqual(seen.path:find("MainLaunchScreen") ~= nil, true, "the launch of the return start, after " .. waited .. " s")
Expect(math.abs(waited - 597) < 3, "the return start: 597 s, not " .. waited .. " s")
SetRate(nil)
SetWaitsForAnswers(true)
Quit()
