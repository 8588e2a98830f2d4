-- Damaged copies in the cache of downloaded bundles are fetched again, and the game starts as before.
ServePack()
PreparePlayer {level = 7, cash = 1234}
Start()
WaitFor("MainLaunchScreen/Play")
Quit()

local cached, intact = Filter(DataFiles(), function(file) return file:find("^Cache/Bundles/") end), {}
Expect(#cached > 4, "bundles in the cache")
table.sort(cached)
local smallest = cached[1]
for _, file in ipairs(cached) do
    intact[file] = ReadData(file)
    if #intact[file] < #intact[smallest] then smallest = file end
end
local damages = {
    function(bytes) return bytes:sub(1, math.floor(#bytes / 2)) end,
    function() return "" end,
    function() return string.rep("PK\3\4 not a bundle ", 200) end,
    function() return intact[smallest] end,
}
local damaged = {}
for number, file in ipairs(cached) do
    if file ~= smallest then
        WriteData(file, damages[number % #damages + 1](intact[file]))
        table.insert(damaged, file:match("^Cache/Bundles/([^/]+)/"))
    end
end

local requestsBefore = #ServerRequests()
Start()
WaitFor("MainLaunchScreen/Play")
ExpectEqual({State().application, Player().level, Player().coins}, {"Ready", 7, 1234}, "the start")
local fetched = {}
for number, request in ipairs(ServerRequests()) do
    if number > requestsBefore then table.insert(fetched, request:match("([^/?]+)$")) end
end
table.sort(fetched)
table.sort(damaged)
ExpectEqual(fetched, damaged, "the bundles fetched again")
for _, file in ipairs(cached) do Expect(ReadData(file) == intact[file], "the cached " .. file .. " to be whole again") end
