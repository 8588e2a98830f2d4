-- Brings a player into a conversation in the study whose lines are interleaved with animated emotions over the
-- speakers, for the emotion benchmark. `BenchStep` is "launch", which starts the game and waits in the study, or
-- "read", which starts the conversation and reads it to its end.

if BenchStep == "launch" then
    PrepareQuietStudy({level = 3, stars = 5, lives = 5})
    Substitute("Streaming/Scripts/s01c00_new/script.txt", ReadPack("Streaming/Scripts/s01c00_new/script.txt") .. [[
function ApplyMission1Action0()
    Dialog(function()
        Say(CALVERIN, "Default", "s01c00_fire_2")
        ShowAnimatedEmotion(CALVERIN, "Surprise", 1)
        Say(RUVORA, "Happy", "s01c00_fire_1")
        ShowAnimatedEmotion(RUVORA, "Heart", 1)
        Say(CALVERIN, "Happy", "s01c00_fire_4")
        ShowAnimatedEmotion(CALVERIN, "Idea", 1)
        Say(RUVORA, "Surprised", "s01c00_fire_3")
    end)
    ActionCompleted()
end
]])
    LaunchIntoStudy {width = 1280, height = 720}
else
    Tap("NotebookButton")
    Tap("Windows/ActionButton")
    WaitUntil(function() return State().dialog end, "the conversation")
    local shown, since = nil, 0
    WaitUntil(function()
        if not State().dialog then return true end
        local text = Find("DialogPanel/Balloon/Paper/Line")
        if text and text.text ~= shown then shown, since = text.text, Frame() end
        if Frame() - since >= 45 then TryTap("DialogPanel/SkipLine") end
    end, "the end of the conversation", 120)
end
