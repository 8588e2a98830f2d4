-- A story script's error with a text of 600 kB costs each journal one record, and the log one line, of at most 16 kB,
-- which tell how long the text was; every record that came before stays.
local SCRIPT = "Streaming/Scripts/s01c00_new/script.txt"
local MAX_LINE = 16 * 1024
local EARLIER = 20
local SERVICES = {"analytics", "user_reports"}

local function longest(lines)
    local most = 0
    for _, line in ipairs(lines) do most = math.max(most, #line) end
    return most
end
local function linesOf(text)
    local lines = {}
    for line in (text or ""):gmatch("[^\n]+") do lines[#lines + 1] = line end
    return lines
end

PreparePlayer {stars = 5}
AllowError("Start investigation error")
AllowError("Error on Call(StartInvestigation)")
AllowError("StartInvestigationTask#FailWithException")
for _, service in ipairs(SERVICES) do
    local lines = {}
    for number = 1, EARLIER do lines[number] = '{"time":1,"event":"earlier","number":' .. number .. "}" end
    WriteData("Services/" .. service .. ".jsonl", table.concat(lines, "\n") .. "\n")
end
Substitute(SCRIPT, (QuietChapterScript(0):gsub("function StartInvestigation%(%) end",
    'function StartInvestigation() error(string.rep("x", 600 * 1024)) end')))
Start()
FollowStoryUntil(function() return State().window == "Alert" end, "the alert for the error", 60)
Expect(#Containing(LogLines(), string.rep("x", 1000)) > 0, "the error in the log")
ExpectEqual(longest(LogLines()) <= MAX_LINE, true, "the log's lines within their bound")
ExpectEqual(longest(linesOf(ReadData("calverin.log"))) <= MAX_LINE + #"error: ", true, "the lines of the log's file")
for _, service in ipairs(SERVICES) do
    ExpectEqual(#Events(service, "earlier"), EARLIER, "the earlier records of " .. service)
    ExpectEqual(longest(linesOf(ReadData("Services/" .. service .. ".jsonl"))) <= MAX_LINE, true,
        "the records of " .. service .. " within their bound")
end
Expect(ReadData("Services/analytics.jsonl"):find("bytes in all)", 1, true), "a record of the error that tells its length")
Kill()
