-- A timed task that runs out while the player is away, or while the clock jumps, walks the assistant in the middle of
-- one of her idle gestures: the story takes her over, and the gesture that it cuts short is no fault.
Substitute("Streaming/Scripts/s01c00_new/script.txt", QuietChapterScript(0, {
    action = "f.ActionWithTimer(60, 's01c00_mission_1')", more = [[
function ApplyMission1Action0Start() end
function ApplyMission1Action0TimeUp() Walk(RUVORA, "Talk_2") end
function ApplyMission1Action0Completed() ActionCompleted() end
]]}))
PreparePlayer {level = 5, lives = 5, stars = 3}

local ASSISTANT = "RuvoraPlace/Ruvora"
local function assistant()
    for _, object in ipairs(SceneObjects()) do
        if object.path:match("^" .. ASSISTANT .. "$") then return string.format("%.1f %.1f", object.x, object.y) end
    end
end

--- Waits until the assistant is in the middle of an idle gesture, then lets `away` end the task's timer.
local function runOutDuringAGesture(away, what)
    LaunchIntoStudy()
    Tap("NotebookButton")
    Tap("NotebookWindow/ActionButton")
    WaitUntilGone("NotebookWindow")
    FollowStoryUntilIdle()
    local before = assistant()
    WaitUntil(function() return (Playing(ASSISTANT) or ""):match("^Rand/") end, "an idle gesture of the assistant", 60)
    Step(10)
    Expect((Playing(ASSISTANT) or ""):match("^Rand/"), "the gesture still playing as the time runs out " .. what)
    away()
    FollowStoryUntil(function() return assistant() ~= before and State().idle end, "the walk of the time-up " .. what)
    Kill()
    RemoveData("")
end

runOutDuringAGesture(function() StayAway(120) end, "while away")
PreparePlayer {level = 5, lives = 5, stars = 3}
runOutDuringAGesture(function() MoveClock(120) end, "by a jump of the clock")
