-- The ways through the game that many scripts take.

--- Makes the save of a player who was last here an hour ago and has seen the intro. Takes further keys of `player_param`.
function PreparePlayer(values)
    CreateProfile(-3600)
    SetPlayer("introShowed", true)
    SetPlayer("isNewPrologue", true)
    for key, value in pairs(values or {}) do SetPlayer(key, value) end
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
