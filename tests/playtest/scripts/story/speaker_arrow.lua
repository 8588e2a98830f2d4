-- A speaker who comes in brings the arrow in with the name plate: the arrow never stands out alone, whole, before the
-- balloon that it points at has appeared.
Start()
local function plate() return Find("DialogPanel/Left/NamePanel/Plate") end
local function arrow() return Find("DialogPanel/Left/Arrow") end
local deadline = Frame() + 3600
while not plate() and Frame() < deadline do
    TapThroughStory()
    Step(1)
end
Expect(plate(), "the first speaker")
Expect(not arrow() or arrow().alpha < 0.5, "the arrow faint in the frame in which the speaker comes in")
ExpectEqual(WaitUntil(function() return arrow() and arrow().alpha == 1 and arrow() end, "the arrow in full", 2).alpha, 1,
            "the arrow once the speaker is in")
