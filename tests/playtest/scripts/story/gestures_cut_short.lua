-- Whatever takes the assistant over in the middle of one of her idle gestures cuts the gesture short, and that is no
-- fault: a dialog in which she speaks or listens, a walk, the room loaded again, her hiding, a trip to the background.
-- None of it logs an error, and her idle life goes on.
local ASSISTANT = "RuvoraPlace/Ruvora"

Substitute("Streaming/Scripts/s01c00_new/script.txt", QuietChapterScript(0, {more = [[
function SheSpeaks() Dialog(function() Say(RUVORA, "Default", "s01c00_title") end) end
function HeSpeaks() Dialog(function() Say(CALVERIN, "Default", "s01c00_title") end) end
function SheWalks() Walk(RUVORA, "Talk_2") end
function RoomAgain() ChangeLocation(APARTMENT) end
function SheHides() Hide(RUVORA) end
function SheComesBack() Show(RUVORA) end
]]}))
PreparePlayer {level = 5, lives = 5, stars = 3}
LaunchIntoStudy {console = true}

local function gesture() return (Playing(ASSISTANT) or ""):match("^Rand/") end

local cases = {
    {"a dialog in which she speaks", function() Console("CallFromScript SheSpeaks") end},
    {"a dialog in which she listens", function() Console("CallFromScript HeSpeaks") end},
    {"a walk", function() Console("CallFromScript SheWalks") end},
    {"the room loaded again", function() Console("CallFromScript RoomAgain") end},
    {"her hiding", function()
        Console("CallFromScript SheHides")
        Wait(1)
        Console("CallFromScript SheComesBack")
    end},
    {"a trip to the background", function() StayAway(5) end},
}
for _, case in ipairs(cases) do
    local what, interrupt = table.unpack(case)
    WaitUntil(gesture, "an idle gesture of the assistant before " .. what, 120)
    Step(10)
    Expect(gesture(), "the gesture still playing as " .. what .. " begins")
    interrupt()
    FollowStoryUntilIdle()
end
WaitUntil(gesture, "an idle gesture of the assistant at the end", 120)
