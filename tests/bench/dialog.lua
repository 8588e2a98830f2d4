-- Brings a player into the first conversations of chapter 1, for the dialog benchmark. `BenchStep` is "launch", which
-- starts the game and waits for the first line, or "read", which reads on, a line at a time, each shown for a while.

local LINES = 24
-- How long each line shows before it is tapped away: the frames of a line at rest.
local SHOWN_FRAMES = 45

if BenchStep == "launch" then
    ForgetHints()
    PreparePlayer(STORY_PLAYER)
    BeginChapterOne()
    Launch {width = 1280, height = 720}
    WaitUntil(function()
        if State().dialog then return true end
        PlayOn()
    end, "the first conversation", 600)
else
    local read, shown, since = 0, nil, 0
    WaitUntil(function()
        local text = Find("DialogPanel/Balloon/Paper/Line")
        if text and text.text ~= shown then
            shown, since = text.text, Frame()
            read = read + 1
        end
        if read >= LINES then return true end
        if text and Frame() - since < SHOWN_FRAMES then return end
        PlayOn()
    end, "the lines of the first conversations", 600)
end
