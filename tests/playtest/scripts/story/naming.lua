-- A name that cannot be taken says why, in the window, at every shape of the screen, and a press on the refused button
-- or Enter leaves the keyboard in the field, so that typing goes on at once. Enter takes a name as OK does.
local function reasons()
    return Map({"Hint", "TooShort", "TooLong"}, function(name) return Find("InputNameWindow/" .. name) ~= nil end)
end

for _, start in ipairs {{1280, 720, "en"}, {2520, 1080, "ru"}, {1024, 768, "en"}} do
    local where = string.format(" at %dx%d", start[1], start[2])
    Launch {width = start[1], height = start[2], lang = start[3]}
    FollowStoryUntil(function() return State().window == "InputMouseName" end, "the name window")
    ExpectEqual(reasons(), {true, false, false}, "the hint beside the default name" .. where)
    for _ = 1, 12 do PressKey("Backspace") end
    Type("Jo")
    Step(2)
    ExpectEqual(reasons(), {false, true, false}, "the reason for too short a name" .. where)
    Shot(string.format("too_short_%dx%d", start[1], start[2]))
    local ok = Find("InputNameWindow/Ok")
    Press(ok)
    Release(ok)
    Step(2)
    Type("e")
    Step(2)
    ExpectEqual({Text("InputNameWindow/Input"), reasons()}, {"Joe", {true, false, false}}, "the name typed on" .. where)
    PressKey("Backspace")
    PressKey("Enter")
    Step(2)
    ExpectEqual(reasons(), {false, true, false}, "the reason after Enter on too short a name" .. where)
    Shot(string.format("enter_refused_%dx%d", start[1], start[2]))
    Type("e")
    Step(2)
    ExpectEqual(Text("InputNameWindow/Input"), "Joe", "the name typed on after Enter" .. where)
    Type(string.rep("y", 22))
    Step(2)
    ExpectEqual(reasons(), {false, false, true}, "the reason for too long a name" .. where)
    Shot(string.format("too_long_%dx%d", start[1], start[2]))
    PressKey("Enter")
    Step(2)
    PressKey("Backspace")
    PressKey("Enter")
    WaitUntilGone("InputNameWindow")
    ExpectEqual(Player().mouseName, "Joe" .. string.rep("y", 21), "the name taken" .. where)
    Kill()
    RemoveData("")
end
