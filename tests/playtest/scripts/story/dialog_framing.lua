-- Through the shipped story, from a new player's first start to its end, at 16:9, 4:3, 21:9 and 32:9, every line of a
-- dialog that a character in the room says under a speech cloud shows the speaker's head: on the screen, below the top
-- bar of the letterbox and clear of the balloon, the name plates and the portraits at the foot of the screen; and a
-- conversation's letterbox and panel stay from its first line to its last, also where characters walk, the camera moves
-- or the room plays something between two lines: no dialog ends to have another begin in the same scene of the story
-- with nothing but such moves between them.
-- long

local SHAPES = {{1280, 720}, {1024, 768}, {2520, 1080}, {3840, 1080}}
-- A line is looked at once the panel has settled and the camera stands still, and before the player may tap it on.
local SETTLED_FRAMES = 30

local faults, lines = {}, {}

local shape, line, since, first, looked
local function report(seen)
    if not seen then return end
    lines[shape] = (lines[shape] or 0) + 1
    if not seen.why then return end
    local story = Story()
    local fault = string.format("at %s in chapter %d after %d%% in %s, %s's head is %s: %q", shape, story.chapter,
        story.progress, story.location, seen.uid, seen.why, line)
    Print("fault: " .. fault)
    table.insert(faults, fault)
    Shot(string.format("headless_%d_%s", #faults, shape))
end

-- The location's camera as it stood in the frames before, and for how many it has stood still.
local STILL_FRAMES = 3
local lastCamera, stillFrames = nil, 0
local function cameraStill()
    local camera = LocationCamera()
    if not camera then return true end
    local still = lastCamera and math.abs(camera.x - lastCamera.x) < 1e-4 and math.abs(camera.y - lastCamera.y) < 1e-4
        and math.abs(camera.size - lastCamera.size) < 1e-4
    lastCamera, stillFrames = camera, still and stillFrames + 1 or 0
    return stillFrames >= STILL_FRAMES
end

--- A line is looked at once it has settled and the camera has come to rest, as the line's own framing glides it after
--- the story's move; one that goes sooner, as when a tutorial's hint holds the player's finger over it, is judged by
--- the last look at it.
local function check()
    local text = Find("DialogPanel/Balloon/Paper/Line")
    local settled = text and LetterboxSettled()
    if not settled or text.text ~= line then
        if line and not looked then report(first) end
        line, looked = nil, false
        if not settled then return end
        line, since, first = text.text, Frame(), SpeakerHead()
        return
    end
    if not looked and Frame() - since >= SETTLED_FRAMES then
        first = SpeakerHead()
        if cameraStill() then
            looked = true
            report(first)
        end
    end
end

local function panelFault(what)
    local story = Story()
    local fault = string.format("at %s in chapter %d after %d%% in %s, %s", shape, story.chapter, story.progress,
        story.location, what)
    Print("fault: " .. fault)
    table.insert(faults, fault)
    Shot(string.format("reopened_%d_%s", #faults, shape))
end

-- Whether the letterbox of the dialog that runs has come to rest, and whether it has left since, between two lines;
-- and, once a dialog has ended, the scene of the story in which it did, while nothing but the story's own moves follow.
local barInPlace, barLeft, endedIn
local function checkPanel()
    local inPlace = LetterboxSettled()
    local state, story = State(), Story()
    if not state.dialog then
        if barInPlace and state.cutScene then endedIn = story.location end
        if not state.cutScene or state.windows[1] or story.location ~= endedIn then endedIn = nil end
        barInPlace, barLeft = false, false
    elseif endedIn then
        endedIn = nil
        panelFault("a conversation's letterbox closes and opens again between two dialogs")
    elseif inPlace then
        barInPlace = true
    elseif barInPlace and not barLeft then
        barLeft = true
        panelFault("the dialog's panel closes and opens again")
    end
end

for _, each in ipairs(SHAPES) do
    shape = each[1] .. "x" .. each[2]
    ForgetHints()
    Launch {width = each[1], height = each[2]}
    WaitUntil(function()
        check()
        checkPanel()
        if StoryDone() then return true end
        PlayOn()
    end, "the end of the story at " .. shape, 4 * 3600)
    Kill()
    RemoveData("")
end

for _, each in ipairs(SHAPES) do
    local name = each[1] .. "x" .. each[2]
    Print(string.format("%s: %d lines looked at", name, lines[name] or 0))
    Expect((lines[name] or 0) > 0, "lines looked at " .. name)
end
Expect(#faults == 0, #faults .. " lines whose speaker's head is hidden, or dialogs whose panel closes too soon:\n"
    .. table.concat(faults, "\n"))
