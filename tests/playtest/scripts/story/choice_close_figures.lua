-- Through the story's choices of furniture, from the first chapter's first task to the end, at 16:9, 4:3, 21:9 and
-- 32:9: the camera keeps the view that framed each choice while its window closes and until the story next moves the
-- camera, and in every frame of that time no character in the view is cut at its top or a side, nor is a speaker's head
-- hidden by the dialog's letterbox. Where the story next pauses after a choice, a restart rebuilds the camera that play
-- left.
-- long

local SHAPES = {{1280, 720}, {1024, 768}, {2520, 1080}, {3840, 1080}}
-- In world units: how far a camera at rest may stand from where it was, and a rebuilt one from where play had it.
local STILL = 1e-4
local REBUILT = 0.01

local faults, cutFrames, order, choices = {}, {}, {}, {}
local shape, size

--- Counts the frames in which a figure is cut the same way, with a picture of the first, and the worst cut at the top.
local function cutFrame(what, above)
    local key = StoryPlace(shape) .. ", " .. what
    local seen = cutFrames[key]
    if not seen then
        seen = {frames = 0, above = 0}
        cutFrames[key] = seen
        table.insert(order, key)
        Print("fault: " .. key)
        Shot(string.format("cut_%d_%s", #order, shape))
    end
    seen.frames = seen.frames + 1
    seen.above = math.max(seen.above, above or 0)
end

local function near(camera, other, tolerance)
    return math.abs(camera.x - other.x) <= tolerance and math.abs(camera.y - other.y) <= tolerance
        and math.abs(camera.size - other.size) <= tolerance
end

local function where(camera) return string.format("(%.3f, %.3f) at size %.3f", camera.x, camera.y, camera.size) end

-- From a choice's window being open until the story's next move of the camera: the view that framed it, and whether
-- the window has gone.
local watch

--- Looks at one frame of the choice's close, or of the time after it.
local function look()
    if not watch then return end
    local camera = LocationCamera()
    if not camera or State().screen ~= "Location" then
        watch = nil
        return
    end
    -- Its window stays among those shown until it has closed.
    local open = #Filter(State().windows, function(window) return window == "Customization" end) > 0
    watch.gone = watch.gone or not open
    if not watch.framed or not near(camera, watch.framed, STILL) then
        if watch.gone then
            -- The story's next move.
            watch = nil
            return
        end
        if not watch.left then
            watch.left = true
            StoryFault(faults, shape, "the camera leaves the view that framed the choice as its window closes, from "
                .. where(watch.framed) .. " to " .. where(camera))
        end
        watch.framed = camera
    end
    if DEBUG then Print(string.format("%d %s %s %d", Frame(), tostring(open), where(camera), #CutFigures(CameraView(camera)))) end
    for _, cut in ipairs(CutFigures(CameraView(camera))) do
        cutFrame(cut.uid .. (cut.edge == "top" and " is cut at the top edge" or " is cut: " .. cut.why), cut.above)
    end
    if LetterboxSettled() then
        local head = SpeakerHead()
        if head and head.why then cutFrame(head.uid .. "'s head is hidden: " .. head.why:gsub("^%d+ px ", "")) end
    end
end

-- Every frame is looked at while a choice is watched.
local step, press, release = Step, Press, Release
function Step(frames)
    if not watch then return step(frames) end
    for _ = 1, frames or 1 do
        step(1)
        look()
    end
end
function Press(point)
    press(point)
    look()
end
function Release(point)
    release(point)
    look()
end

--- Kills the game where the story has paused after a choice, starts it again, and compares the camera with play's.
local function restartAndCompare()
    Wait(1)
    local before, held = LocationCamera(), watch ~= nil
    watch = nil
    Kill()
    MoveClock(5)
    ForgetHints()
    Launch {width = size[1], height = size[2]}
    FollowStoryUntilIdle()
    Wait(1)
    local after = LocationCamera()
    if not near(after, before, REBUILT) then
        StoryFault(faults, shape, "a restart puts the camera at " .. where(after) .. " where play left it at "
            .. where(before))
    end
    -- The rebuilt view holds until the story next moves the camera, too.
    if held then watch = {framed = after, gone = true} end
end

local function playToTheEnd()
    local restartDue = false
    WaitUntil(function()
        if StoryDone() then return true end
        if not watch and State().window == "Customization" then
            watch = {framed = LocationCamera()}
            restartDue = true
            choices[shape] = (choices[shape] or 0) + 1
        end
        if restartDue and State().idle and not State().window and FindTappable("PlayButton") then
            restartDue = false
            restartAndCompare()
            return
        end
        PlayOn()
    end, "the end of the story at " .. shape, 3 * 3600)
end

for _, each in ipairs(SHAPES) do
    size, shape = each, each[1] .. "x" .. each[2]
    watch = nil
    ForgetHints()
    PreparePlayer(STORY_PLAYER)
    BeginChapterOne()
    Launch {width = each[1], height = each[2]}
    playToTheEnd()
    Kill()
    RemoveData("")
end

for _, key in ipairs(order) do
    local seen = cutFrames[key]
    table.insert(faults, string.format("%s, in %d frames%s", key, seen.frames,
        seen.above > 0 and string.format(", by up to %.0f px", seen.above) or ""))
end
ExpectWatchedAtEachShape(SHAPES, choices, "choices watched")
Expect(#faults == 0, #faults .. " faults as a choice of furniture closes and after:\n" .. table.concat(faults, "\n"))
