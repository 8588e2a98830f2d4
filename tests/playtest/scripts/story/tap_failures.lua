-- What the action of a tapped object leaves in the log. An action of the story that fails is written down, whatever
-- its code: a view that is not there fails with code 1 of its own domain, which is no interruption. An action that a tap
-- on another object cuts short writes nothing. An action whose script raises an error as it starts is written down,
-- and the object answers the next tap again.
local STORY = QuietChapterScript(0, {more = [[
local function object(f, name, run) return f.InteractiveObject(name, {{f.InteractiveAction(run)}}) end

function CreateInteractiveEnvironment(f)
    return f.InteractiveEnvironment({f.InteractiveLocation(APARTMENT, {
        object(f, "Globe", function() SetActive("Nowhere", true) end),
        object(f, "Bookcase", function() Delay(30) Speech(CALVERIN, {{"study_bookcase"}}) end),
        object(f, "Window", function() Speech(CALVERIN, {{"study_window"}}) end),
        object(f, "Fireplace", function() error("the fire is out") end),
    })})
end
]]})

local function shown(key) return #Containing(Texts(), Localize(key):sub(1, 12)) > 0 end
local function logged(text) return #Containing(LogLines(), text) end

Substitute("Streaming/Scripts/s01c00_new/script.txt", STORY)
PreparePlayer()
LaunchIntoStudy()
Wait(1)

ExpectError("Interactive action failed: Error{domain=Tolvo.Calverin.View, code=1, description=")
Tap("Globe")
Wait(1)

Tap("Bookcase")
Wait(1)
Tap("Window")
WaitUntil(function() return shown("study_window") end, "the window's remark", 10)
Shot("tap_failures")
WaitUntil(function() return not shown("study_window") end, "the remark to end", 20)
Expect(not shown("study_bookcase"), "no remark on the bookcase, whose action the tap on the window cut short")

local scriptError = "Run interactive action of <Fireplace> failed: "
ExpectError(scriptError)
Tap("Fireplace")
Wait(1)
Tap("Fireplace")
Wait(1)
ExpectEqual(logged(scriptError), 2, "a line for each tap on the fireplace")
ExpectEqual(logged("Interactive action failed"), 1, "a line for the globe alone")
