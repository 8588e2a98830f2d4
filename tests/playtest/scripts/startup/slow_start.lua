-- A slow start-up keeps the bar on the preloader and tells hints; then the launch screen's button starts the game.
-- long: the stalled download is timed by the wall clock, which a sanitized build's slow frames run past.
local BUNDLE = "Bundles/62/Android/s01c00_new"
SetServerFault(BUNDLE, "Stall")
Start()
SetWaitsForAnswers(false)
Wait(7)
ExpectEqual(State().application, "Starting", "the state")
local hint = Find("MainPreloader/Loading/Hint")
Expect(hint and hint.text ~= "", "a hint")
Expect(Find("MainPreloader/Loading/Bar"), "the bar")
Shot("preloader")
SetServerFault(BUNDLE, "None")
SetWaitsForAnswers(true)
WaitUntil(function()
    local retry = FindTappable("RetryArea") or FindTappable("UIAlertWindow/Ok")
    if retry then Tap(retry) end
    return State().application ~= "Starting"
end, "the end of start-up", 120)
Wait(3)
Shot("launch")
Tap("MainLaunchScreen/Play")
Wait(3)
Shot("after_launch")
Expect(not FindTappable("MainLaunchScreen/Play"), "the launch screen to be gone")
FollowStoryUntil(function() return State().application == "Working" end, "the story")
