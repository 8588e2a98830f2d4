-- First starts whose cache holds an earlier pack's common bundle (of another size) and nothing more, and whose every
-- download comes at one rate: the common bundles (14895 kB) are fetched again, then the intro (699 kB) and the
-- prologue's bundles (6079 kB), 21673 kB in all. A start that two minutes in would still need more than ten minutes is
-- told then, as on an empty cache: the edge is at 21673000 / 720 = 30101 B/s.
ExpectError("ConnectionErrorHandler")
local function commonFetches() return #Containing(ServerRequests(), "Bundles/62/Android/assets") end
local PACED = {"Bundles/", "Remote/"}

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
PlayPacedStarts {
    paths = PACED,
    rows = ROWS,
    tolerance = 3,
    -- A whole start at full speed, then the data folder emptied but for half of each large common bundle.
    prepare = function()
        SetServerRate(PACED, nil)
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
    end,
    requests = commonFetches,
    request = "the download of the common bundle",
    requestTimeout = 600,
}

-- A return start whose prologue's bundles are cached and whose common bundle is cut in half, everything at 25000 B/s:
-- only the common bundle is fetched again, 14895000 / 25000 = 596 s in all, 476 s left at 120 s, so it is left to
-- finish and never told.
RemoveData("")
SetServerRate(PACED, nil)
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
SetServerRate(PACED, 25000)
local before = commonFetches()
local beforeAll = #ServerRequests()
Start {width = 1136, height = 640}
SetWaitsForAnswers(false)
WaitUntil(function() return commonFetches() == before + 1 end, "the download of the common bundle", 600)
local asked = RealTime()
local seen = WaitForStartupEnd("the end of the return start", 1800)
local waited = RealTime() - asked
Print("return start at 25000 B/s: " .. seen.path .. " after " .. waited .. " s")
ExpectEqual(#ServerRequests() - beforeAll, 1, "the return start's downloads")
ExpectEqual(seen.path:find("MainLaunchScreen") ~= nil, true, "the launch of the return start, after " .. waited .. " s")
Expect(math.abs(waited - 597) < 3, "the return start: 597 s, not " .. waited .. " s")
SetServerRate(PACED, nil)
SetWaitsForAnswers(true)
Quit()
