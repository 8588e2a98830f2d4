-- Through the shipped story at 16:9, 21:9 and 4:3: once a conversation or a choice of furniture has ended and the
-- story hands the camera back to the player, the camera rests where the story left it until the player moves it; it
-- never drifts or jumps by itself.
-- long

local SHAPES = {{1280, 720}, {2520, 1080}, {1024, 768}}
-- The frames for which the camera is watched, untouched, once the story has let it go.
local WATCHED_FRAMES = 90

local faults, ends = {}, {}
local shape, line

--- Whether the story holds the screen or the camera: a conversation, a cut scene, a window, a hint, or a move of the
--- camera of its own, as a timer's that shows where it runs.
local function storyHolds()
    local state = State()
    if state.dialog or state.cutScene or state.windows[1] or Find("TutorialPopup") then return true end
    local running = Describe():match("Running tasks, oldest first:\n  ([^\n]*)")
    return running ~= nil and running:find("Camera%a*Task") ~= nil
end

--- Whether the cut scene alone holds the screen, with nothing for the player to answer.
local function cutSceneAlone()
    local state = State()
    return state.cutScene and not state.dialog and not state.windows[1] and not Find("TutorialPopup")
        and not FindTappable("LocationLaunchPreloader/Launch")
end

--- The camera against the one that the story let go, and a fault where it has moved.
local function compare(watch)
    local camera = LocationCamera()
    if not camera then return false end
    local moved = math.sqrt((camera.x - watch.camera.x) ^ 2 + (camera.y - watch.camera.y) ^ 2)
    local resized = camera.size - watch.camera.size
    if moved <= 1e-4 and math.abs(resized) <= 1e-4 then return true end
    local story = Story()
    local fault = string.format("at %s in chapter %d after %d%% in %s, %d frames after the story let it go, the "
        .. "camera moved %.3f units and its size by %.3f after %q", shape, story.chapter, story.progress,
        story.location, Frame() - watch.since, moved, resized, watch.line)
    Print("fault: " .. fault)
    table.insert(faults, fault)
    Shot(string.format("moved_%d_%s", #faults, shape))
    return false
end

for _, each in ipairs(SHAPES) do
    shape = each[1] .. "x" .. each[2]
    ForgetHints()
    Launch {width = each[1], height = each[2]}
    -- Once a conversation has ended, the story goes on until it lets the camera go, unless another conversation
    -- begins first; then the camera is watched, untouched, until the story takes it again.
    local wasTalking, wasChoosing, waiting, watch = false, false, nil, nil
    WaitUntil(function()
        local talking, choosing = State().dialog, State().window == "Customization"
        local text = Find("DialogPanel/Balloon/Paper/Line")
        if text then line = text.text end
        if wasTalking and not talking and line then waiting, watch = line, nil end
        if wasChoosing and not choosing then waiting, watch = "the choice in " .. Story().location, nil end
        wasTalking, wasChoosing = talking, choosing
        if watch then
            if storyHolds() or not compare(watch) or Frame() - watch.since >= WATCHED_FRAMES then watch = nil end
            if watch then return false end
        elseif waiting and talking then
            waiting = nil
        elseif waiting then
            -- Frame by frame while only the cut scene holds the camera, so that the view it leaves is the one seen.
            local held = LocationCamera()
            for _ = 1, 600 do
                if not cutSceneAlone() then break end
                held = LocationCamera()
                Step(1)
            end
            if not storyHolds() then
                if held and LocationCamera() then
                    ends[shape] = (ends[shape] or 0) + 1
                    watch = {camera = held, since = Frame(), line = waiting}
                    if not compare(watch) then watch = nil end
                end
                waiting = nil
                return false
            end
        end
        if StoryDone() then return true end
        PlayOn()
    end, "the end of the story at " .. shape, 4 * 3600)
    Kill()
    RemoveData("")
end

ExpectWatchedAtEachShape(SHAPES, ends, "ends of conversations and choices watched")
Expect(#faults == 0, #faults .. " conversations or choices after whose end the camera moved by itself:\n"
    .. table.concat(faults, "\n"))
