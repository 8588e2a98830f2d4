-- Through the shipped story, from a new player's first start to its end, at 16:9, 4:3, 21:9 and 32:9, every line of a
-- dialog that a character in the room says under a speech cloud shows the speaker's head: on the screen, below the top
-- bar of the letterbox and clear of the balloon, the name plates and the portraits at the foot of the screen; every
-- other character who speaks in that conversation and shows between the letterbox's bars shows whole there, cut by
-- neither bar nor a side of the view; and a
-- conversation's letterbox and panel stay from its first line to its last, also where characters walk, the camera moves
-- or the room plays something between two lines: no dialog ends to have another begin in the same scene of the story
-- with nothing but such moves between them.
-- long

local SHAPES = {{1280, 720}, {1024, 768}, {2520, 1080}, {3840, 1080}}
-- A line is looked at once the panel has settled and the camera stands still, and before the player may tap it on.
local SETTLED_FRAMES = 30

local faults, lines = {}, {}

-- Who has spoken so far in the conversation that runs, and the others whom each of its lines cut, to be judged once it
-- has ended and all who speak in it are known.
local speakers, cutListeners = {}, {}

local shape, line, since, first, looked
local shots = 0
local function report(seen)
    if not seen then return end
    speakers[seen.uid] = true
    if not seen.cloudless then lines[shape] = (lines[shape] or 0) + 1 end
    local story = Story()
    local where = string.format("at %s in chapter %d after %d%% in %s", shape, story.chapter, story.progress,
        story.location)
    local shot
    for _, cut in ipairs(seen.others) do
        if cut.uid ~= seen.uid then
            if not shot then
                shots = shots + 1
                shot = string.format("listener_%d_%s", shots, shape)
                Shot(shot)
            end
            table.insert(cutListeners, {uid = cut.uid, shot = shot, fault = string.format(
                "%s, %s, who speaks in the conversation, is %s: %q", where, cut.uid, cut.why, line)})
        end
    end
    if not seen.why then return end
    local fault = string.format("%s, %s's head is %s: %q", where, seen.uid, seen.why, line)
    Print("fault: " .. fault)
    table.insert(faults, fault)
    Shot(string.format("headless_%d_%s", #faults, shape))
end

--- The speaker's head and the others whom the view cuts between the letterbox's bars.
local function look()
    local uid = Speaker()
    if not uid then return nil end
    -- Ruvora, and a speaker not in the room, says a line without a cloud.
    local seen = SpeakerHead() or {uid = uid, cloudless = true}
    local camera = LocationCamera()
    seen.others = camera and CutByLetterbox(CAST, camera) or {}
    return seen
end

--- Once a conversation has ended: the lines that cut one who speaks in it.
local function judgeConversation()
    for _, cut in ipairs(cutListeners) do
        if speakers[cut.uid] then
            Print("fault: " .. cut.fault .. " (" .. cut.shot .. ")")
            table.insert(faults, cut.fault)
        end
    end
    speakers, cutListeners = {}, {}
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

--- A line is looked at once it has settled and the camera has come to rest; one that goes sooner, as when a tutorial's
--- hint holds the player's finger over it, is judged by the last look at it.
local function check()
    local text = Find("DialogPanel/Balloon/Paper/Line")
    local settled = text and LetterboxSettled()
    if not settled or text.text ~= line then
        if line and not looked then report(first) end
        line, looked = nil, false
        if not settled then return end
        line, since, first = text.text, Frame(), look()
        return
    end
    if not looked and Frame() - since >= SETTLED_FRAMES then
        -- Where the camera is still moving as the line goes, the last look at it judges it.
        first = look()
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
        if next(speakers) then judgeConversation() end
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
    judgeConversation()
    Kill()
    RemoveData("")
end

for _, each in ipairs(SHAPES) do
    local name = each[1] .. "x" .. each[2]
    Print(string.format("%s: %d lines looked at", name, lines[name] or 0))
    Expect((lines[name] or 0) > 0, "lines looked at " .. name)
end
Expect(#faults == 0, #faults .. " lines whose speaker's head is hidden or that cut another who speaks in the "
    .. "conversation, or dialogs whose panel closes too soon:\n"
    .. table.concat(faults, "\n"))
