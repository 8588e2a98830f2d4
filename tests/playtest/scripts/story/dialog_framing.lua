-- Through the shipped story, from a new player's first start to its end, at 16:9, 4:3, 21:9 and 32:9, every line of a
-- dialog that a character in the room says under a speech cloud shows the speaker's head: on the screen, below the top
-- bar of the letterbox and clear of the balloon, the name plates and the portraits at the foot of the screen; and a
-- conversation's letterbox and panel stay from its first line to its last, also where characters walk, the camera moves
-- or the room plays something between two lines: no dialog ends to have another begin in the same scene of the story
-- with nothing but such moves between them.
-- long

local SHAPES = {{1280, 720}, {1024, 768}, {2520, 1080}, {3840, 1080}}
local CAST = {"Calverin", "Ruvora", "Tock", "Orwen", "Fitch", "Pennywhistle"}
-- The head, with its hat, ears or spikes, takes the upper part of a figure, from its feet to its top: nearly half of it.
local HEAD_SHARE = 0.45
-- A line is looked at once the panel has settled, and before the player may tap it on.
local SETTLED_FRAMES = 30
-- Edges may touch, to the rounding of a pixel.
local SLACK = 1
local PANEL = {"Balloon/Paper", "Left/NamePanel/Plate", "Right/NamePanel/Plate", "Left/Portraits/A", "Left/Portraits/B",
    "Right/Portraits/A", "Right/Portraits/B"}

local faults, lines = {}, {}

--- The uid of the character whose name the shown plate bears, or nil while no plate shows.
local function speaker()
    local plate = Find("DialogPanel/Left/NamePanel/Plate/Name") or Find("DialogPanel/Right/NamePanel/Plate/Name")
    if not plate then return nil end
    for _, uid in ipairs(CAST) do
        local name = uid == "Ruvora" and Player().mouseName or Localize("name_" .. uid:lower())
        if plate.text == name then return uid end
    end
    error("no character is named " .. plate.text)
end

--- What keeps the head from being seen, or nil when nothing does.
local function hidden(head)
    local size = ScreenSize()
    if head.left < -SLACK or head.right > size.x + SLACK or head.bottom < -SLACK or head.top > size.y + SLACK then
        return "off the screen"
    end
    local bar = Find("DialogPanel/TopLine")
    if head.top > bar.bottom + SLACK then return string.format("%.0f px under the top bar", head.top - bar.bottom) end
    for _, part in ipairs(PANEL) do
        local shown = Find("DialogPanel/" .. part)
        if shown and Overlap(head, {left = shown.left + SLACK, right = shown.right - SLACK, bottom = shown.bottom,
                top = shown.top - SLACK}) then
            return "behind " .. part
        end
    end
    return nil
end

--- The speaker of the line shown and what keeps the head from being seen, or nil for a line without a cloud in the room.
local function look()
    local uid = speaker()
    local figure = uid and Find("SceneView/" .. uid)
    if not figure or not Find("SpeechCloud/Cloud") then return nil end
    local head = {left = figure.left, right = figure.right, top = figure.top,
        bottom = figure.top - HEAD_SHARE * (figure.top - figure.y)}
    return {uid = uid, why = hidden(head)}
end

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

--- A line is looked at once it has settled; one that goes sooner, as when a tutorial's hint holds the player's finger
--- over it, is judged by the first look at it.
local function check()
    local text = Find("DialogPanel/Balloon/Paper/Line")
    local bar = Find("DialogPanel/TopLine")
    local settled = text and bar and math.abs(bar.top - ScreenSize().y) <= SLACK
    if not settled or text.text ~= line then
        if line and not looked then report(first) end
        line, looked = nil, false
        if not settled then return end
        line, since, first = text.text, Frame(), look()
        return
    end
    if not looked and Frame() - since >= SETTLED_FRAMES then
        looked = true
        report(look())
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
    local bar = Find("DialogPanel/TopLine")
    local inPlace = bar and math.abs(bar.top - ScreenSize().y) <= SLACK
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
