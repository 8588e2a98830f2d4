-- The ways through the game that many scripts take.

--- Makes the save of a player who was last here an hour ago and has seen the intro and the tutorials. Takes further keys of `player_param`.
function PreparePlayer(values)
    CreateProfile(-3600)
    SetPlayer("introShowed", true)
    SetPlayer("isNewPrologue", true)
    for key, value in pairs(values or {}) do SetPlayer(key, value) end
    CompleteTutorialsExcept()
end

function WaitForStartup() WaitUntil(function() return State().application ~= "Starting" end, "the end of start-up") end

--- Does one thing that the story waits for: launches the game, turns a page, ends a line, names the assistant.
function TapThroughStory()
    return TryTap("MainLaunchScreen/Play") or TryTap("Preloaders/Launch") or TryTap("Preloaders/Next")
        or TryTap("DialogPanel/SkipLine") or (State().window == "InputMouseName" and TryTap("Windows/Ok"))
end

--- Reads on until the condition holds.
function FollowStoryUntil(condition, what, timeout)
    WaitUntil(function()
        if condition() then return true end
        TapThroughStory()
    end, what, timeout or 180)
end

--- From the start of the game to the moment when the player is in the story.
function Launch(options)
    Start(options)
    FollowStoryUntil(function() return State().application == "Working" or State().window end, "the launch")
end

function FollowStoryUntilIdle() FollowStoryUntil(function() return State().idle and FindTappable("PlayButton") end, "the story to pause") end

--- The bot wins the level that is starting, and the player goes back to the location.
function WinLevel()
    FollowStoryUntil(function() return Board() and Board().waiting end, "the board")
    Expect(PlayBoard(), "the bot to win")
    WaitUntil(function() return not TryTap("EndLevelPopupWindow/Skip") and State().screen == "Location" end, "the location", 120)
end

--- From the location.
function StartNextLevel()
    FollowStoryUntil(function() return not TryTap("NotebookWindow/Close") and TryTap("PlayButton") end, "the play button")
    Tap("StartLevelWindow/Play")
end

--- Does the first task in the casebook, which after a win may open by itself.
function DoMission()
    FollowStoryUntil(function() return not TryTap("NotebookButton") and TryTap("NotebookWindow/ActionButton") end, "a task to do")
    WaitUntilGone("NotebookWindow")
end
