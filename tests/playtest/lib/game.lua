-- The ways through the game that many scripts take.

--- Makes the save of a player who was last here an hour ago and has seen the intro. Takes further keys of `player_param`.
function PreparePlayer(values)
    CreateProfile(-3600)
    SetPlayer("introShowed", true)
    SetPlayer("isNewPrologue", true)
    for key, value in pairs(values or {}) do SetPlayer(key, value) end
end

function WaitForStartup() WaitUntil(function() return State().application ~= "Starting" end, "the end of start-up") end
