-- The story framing play-tests: every line of the shipped story, looked at as a player reads it.

--- Through the shipped story, from a new player's first start to its end, at each window shape `{width, height}` of
--- `shapes`, one after another, every line of a dialog that a character in the room says, under a speech cloud or not,
--- shows the speaker's head: on the screen, inside the view's sides, below the top bar of the letterbox and clear of
--- the balloon, the name plates and the portraits at the foot of the screen; every other character who speaks in that
--- conversation and shows between the letterbox's bars shows whole there, cut by neither bar nor a side of the view;
--- neither the speaker nor any other who speaks in it stands behind the balloon, the name plates or the portraits by
--- more than `BEHIND_THE_PANEL` of the figure; neither the speaker's face nor that of any other who speaks in it is
--- under the speech cloud; nobody who shows there, whether they speak in it or not, stands mostly behind them, or has
--- their head cut by the letterbox's top bar; the letterbox's lines and its Skip button keep within the location
--- camera's picture, between its side bars where it has them; the camera never moves faster than the story's own moves
--- while a line shows; and a conversation's letterbox and panel stay from its first line to its last, also where
--- characters walk, the camera moves or the room plays something between two lines: no dialog ends to have another
--- begin in the same scene of the story with nothing but such moves between them.
function CheckEveryLineOfTheStory(shapes)
    local SHAPES = shapes
    -- A line is looked at once the panel has settled and the camera stands still; the player reads it until then, for
    -- up to a few seconds, before tapping it on.
    local SETTLED_FRAMES = 30
    local READING_SECONDS = 3
    -- In world units a second: the fastest pace at which the camera may cross the way of one move, from where it sets
    -- off to where it comes to rest, while a line shows and before it is tapped on; the story's own moves that go with
    -- a line keep below it. Once a line has been read, the story may move and shake the camera under it as it likes.
    local FASTEST = 5

    local faults, lines = {}, {}

    -- Who has spoken so far in the conversation that runs, and the others whom each of its lines cut, to be judged once
    -- it has ended and all who speak in it are known.
    local speakers, cutListeners = {}, {}

    local shape, line, since, first, looked
    local shots = 0
    -- At each shape, the first line whose letterbox reaches past the picture is told; the others are only counted.
    local pastThePicture = {}
    local function report(seen)
        if not seen then return end
        speakers[seen.uid] = true
        if not seen.away then lines[shape] = (lines[shape] or 0) + 1 end
        local where = StoryPlace(shape)
        if seen.pastThePicture then
            pastThePicture[shape] = (pastThePicture[shape] or 0) + 1
            if pastThePicture[shape] == 1 then
                StoryFault(faults, shape, string.format("%s: %q", seen.pastThePicture, line), "past_picture")
            end
        end
        local shot
        for _, cut in ipairs(seen.others) do
            -- The speaker's own head is judged below; the panel hides a speaker as it hides any other.
            if cut.uid ~= seen.uid or cut.hidden or cut.behind then
                if not shot then
                    shots = shots + 1
                    shot = string.format("listener_%d_%s", shots, shape)
                    Shot(shot)
                end
                table.insert(cutListeners, {uid = cut.uid, shot = shot, anybody = cut.hidden or cut.underTopBar,
                    fault = string.format("%s, %s is %s: %q", where, cut.uid, cut.why, line)})
            end
        end
        if not seen.why then return end
        StoryFault(faults, shape, string.format("%s's head is %s: %q", seen.uid, seen.why, line), "headless")
    end

    --- The speaker's head and the others whom the view cuts between the letterbox's bars.
    local function look()
        local uid = Speaker()
        if not uid then return nil end
        -- A speaker not in the room, or out of the view and without a cloud, shows in the portrait alone.
        local seen = SpeakerHead() or {uid = uid, away = true}
        local camera = LocationCamera()
        seen.others = camera and CutByLetterbox(CAST, camera) or {}
        local mostly = {}
        for _, hidden in ipairs(camera and MostlyBehindThePanel(CAST, camera) or {}) do
            hidden.hidden, mostly[hidden.uid] = true, true
            table.insert(seen.others, hidden)
        end
        -- Judged once the conversation has ended, for those who speak in it.
        for _, behind in ipairs(camera and BehindThePanel(CAST, camera, BEHIND_THE_PANEL) or {}) do
            if not mostly[behind.uid] then
                behind.behind = true
                table.insert(seen.others, behind)
            end
        end
        -- The speaker's own face is judged with the head; the others', once it has ended, for those who speak in it.
        for _, under in ipairs(camera and FacesUnderACloud(CAST, camera) or {}) do
            if under.uid ~= uid then
                under.clouded = true
                table.insert(seen.others, under)
            end
        end
        seen.pastThePicture = camera and LetterboxPastThePicture(camera)
        return seen
    end

    --- Once a conversation has ended: the lines that cut one who speaks in it, or that hide anybody behind the panel
    --- or cut their head with the top bar.
    local function judgeConversation()
        for _, cut in ipairs(cutListeners) do
            if speakers[cut.uid] or cut.anybody then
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
        local still = lastCamera and math.abs(camera.x - lastCamera.x) < 1e-4
            and math.abs(camera.y - lastCamera.y) < 1e-4 and math.abs(camera.size - lastCamera.size) < 1e-4
        lastCamera, stillFrames = camera, still and stillFrames + 1 or 0
        return stillFrames >= STILL_FRAMES
    end

    --- A line is looked at once it has settled and the camera has come to rest; one that goes sooner, as when a
    --- tutorial's hint holds the player's finger over it, is judged by the last look at it.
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

    local function panelFault(what) StoryFault(faults, shape, what, "reopened") end

    -- Where the camera stood at the last look while a line showed, until it was looked at; the move that it makes, the
    -- way and the frames so far; and the last line that it crossed too fast.
    local lastLook, move, fastLine
    local function checkSpeed()
        local camera = LocationCamera()
        local look = camera and line and not looked and State().dialog and
            {x = camera.x, y = camera.y, size = camera.size, frame = Frame(), line = line}
        local step = look and lastLook and lastLook.line == look.line and math.sqrt((look.x - lastLook.x) ^ 2
            + (look.y - lastLook.y) ^ 2) + math.abs(look.size - lastLook.size)
        if step and step > 1e-4 then
            move = move or {way = 0, frames = 0}
            move.way, move.frames = move.way + step, move.frames + look.frame - lastLook.frame
        elseif move then
            local pace = move.way / move.frames * FRAMES_A_SECOND
            if pace > FASTEST and fastLine ~= lastLook.line then
                fastLine = lastLook.line
                StoryFault(faults, shape, string.format("the camera moves %.2f units at %.1f units a second: %q",
                    move.way, pace, lastLook.line), "fast")
            end
            move = nil
        end
        lastLook = look
    end

    -- Whether the letterbox of the dialog that runs has come to rest, and whether it has left since, between two lines;
    -- and, once a dialog has ended, the scene of the story in which it did, while nothing but the story's own moves
    -- follow.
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
            checkSpeed()
            if StoryDone() then return true end
            if line and not looked and Frame() - since < READING_SECONDS * FRAMES_A_SECOND then return end
            PlayOn()
        end, "the end of the story at " .. shape, 4 * 3600)
        judgeConversation()
        if pastThePicture[shape] then
            Print(string.format("%s: %d lines whose letterbox reaches past the picture", shape, pastThePicture[shape]))
        end
        Kill()
        RemoveData("")
    end

    ExpectWatchedAtEachShape(SHAPES, lines, "lines looked at")
    Expect(#faults == 0, #faults .. " lines whose speaker's head is hidden, that cut another who speaks in the "
        .. "conversation or leave one behind the panel, that hide anybody mostly behind it or cut their head with the "
        .. "top bar, whose letterbox reaches past the picture, that the camera crosses too fast, or dialogs whose panel "
        .. "closes too soon:\n"
        .. table.concat(faults, "\n"))
end
