-- A user and a password in the assets address reach the server but no line of the log, no warning, no journal and no
-- alert: each names the address without them.
ExpectError("ConnectionErrorHandler")
ServePack("us3rname:s3cretpw")
SetServerFault("Bundles/", "ServerError")
Start()
local retry = WaitUntil(function() return FindTappable("RetryArea") end, "the retry", 40)
local function told()
    local lines = Containing(LogLines(), "s3cretpw")
    for _, file in ipairs(DataFiles()) do
        if not file:find("^Cache/") and (ReadData(file) or ""):find("s3cretpw", 1, true) then
            lines[#lines + 1] = file
        end
    end
    for _, text in ipairs(Texts()) do
        if text:find("s3cretpw", 1, true) then lines[#lines + 1] = text end
    end
    return lines
end
ExpectEqual(told(), {}, "what tells the password while the server fails")
ExpectEqual(#Containing(LogLines(), "over plain HTTP from http://127.0.0.1:"), 1, "the warning of plain HTTP")
ExpectEqual(#Containing(LogLines(), "us3rname"), 0, "the lines that name the user")
SetServerFault("Bundles/", "None")
Tap(retry)
WaitFor("MainLaunchScreen/Play")
ExpectEqual(told(), {}, "what tells the password once the game has loaded")
Quit()
