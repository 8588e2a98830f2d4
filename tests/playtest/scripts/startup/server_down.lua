-- Each load of start-up that the server fails is repeated once the player has confirmed the alert.
ExpectError("ConnectionErrorHandler")
local BUNDLES = "Bundles/62/Android/"
local faulty = {BUNDLES .. "Android", BUNDLES .. "assets@x3", "Remote/Video/", BUNDLES .. "s01c00_new"}
for _, path in ipairs(faulty) do SetServerFault(path, "ServerError") end

Start()
for _, path in ipairs(faulty) do
    local retry = WaitUntil(function() return FindTappable("RetryArea") or FindTappable("UIAlertWindow/Ok") end, "an alert for " .. path)
    Shot("no_connection")
    ExpectEqual(State().application, "Starting", "the state")
    Expect(#Containing(ServerRequests(), path) > 0, "a request for " .. path)
    SetServerFault(path, "None")
    Tap(retry)
    Wait(1)
end
FollowStoryUntil(function() return State().application == "Working" end, "the story")
