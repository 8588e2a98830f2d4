-- With the server down when the game starts, start-up waits behind the connection alert, and once the server is up
-- again the confirmed alert repeats the load and the game goes on.
ExpectError("ConnectionErrorHandler")
SetServerDown(true)
Start()
local retry = WaitUntil(function() return FindTappable("RetryArea") or FindTappable("UIAlertWindow/Ok") end,
    "the connection alert")
Shot("server_down")
ExpectEqual(State().application, "Starting", "the state")
Expect(#ServerRequests() == 0, "no request to reach the server")
SetServerDown(false)
Tap(retry)
FollowStoryUntil(function() return State().application == "Working" end, "the story")
Expect(#ServerRequests() > 0, "the loads to be repeated")
