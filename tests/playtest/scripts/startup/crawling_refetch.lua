-- Copies of the prologue's bundles in the cache that are not the pack's, such as those of an earlier pack, are fetched
-- again, at 2 kB/s: each alone would be left to come, but all of them need twenty minutes. The start counts them among
-- what is still to come as it counts bundles that were never fetched, and two minutes into the first it tells of the
-- connection's trouble; once the server is sound again, the confirmed alert fetches them whole and the game goes on.
ExpectError("ConnectionErrorHandler")
local BUNDLES = {"s01c00_new", "calverin", "0000_calverinapartment"}
local function requests(name)
    return #Filter(ServerRequests(), function(asked) return asked == "Bundles/62/Android/" .. name end)
end

ServePack()
PreparePlayer {level = 7}
Start()
WaitFor("MainLaunchScreen/Play")
Quit()

local replaced, intact = 0, {}
for _, file in ipairs(DataFiles()) do
    local name = file:match("^Cache/Bundles/([^/]+)/")
    for _, bundle in ipairs(BUNDLES) do
        if name == bundle then
            intact[file] = ReadData(file)
            WriteData(file, intact[file]:sub(1, math.floor(#intact[file] / 2)))
            replaced = replaced + 1
        end
    end
end
ExpectEqual(replaced, #BUNDLES, "the cached bundles replaced")

for _, bundle in ipairs(BUNDLES) do SetServerFault("Bundles/62/Android/" .. bundle, "Trickle", 2000) end
local requestsBefore = requests(BUNDLES[1])
Start()
SetWaitsForAnswers(false)
WaitUntil(function() return requests(BUNDLES[1]) == requestsBefore + 1 end, "the request for the chapter's bundle", 3600)
local asked = RealTime()
local retry = WaitUntil(function() return FindTappable("RetryArea") or FindTappable("UIAlertWindow/Ok") end,
    "the connection alert", 300)
local waited = RealTime() - asked
Expect(math.abs(waited - 120) < 4, "two minutes of a slow start, not " .. waited .. " s")
ExpectEqual(requests(BUNDLES[2]), 1, "the requests for the next bundle")

for _, bundle in ipairs(BUNDLES) do SetServerFault("Bundles/62/Android/" .. bundle, "None") end
SetWaitsForAnswers(true)
Tap(retry)
WaitFor("MainLaunchScreen/Play")
ExpectEqual(requests(BUNDLES[1]), requestsBefore + 2, "the requests for the chapter's bundle")
for file, bytes in pairs(intact) do Expect(ReadData(file) == bytes, "the cached " .. file .. " to be whole again") end
