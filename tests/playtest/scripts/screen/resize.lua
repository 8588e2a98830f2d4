-- A window resized while the game runs, wider and narrower, shows each screen as a start at the new shape shows it: on
-- a story line, on the next conversation, on a line that the framing moves the camera for, in the location's free view,
-- on a choice of furniture and on one that the story asks for, on the riddle's introduction, in the casebook, on a
-- level's board with a tutorial's hint up and with the hint of a swap, on a level's start window and on the win
-- screen, the location's camera, where the board's cells, the screen's
-- controls, windows and hints stand, and what the story's framing hides of those who speak are those of a fresh start
-- at that shape. What the player sees is judged at the fresh start and after the resize alike: on a choice, the
-- chosen thing whole, clear of the window's panel and of the HUD over the room. A picture of each screen before and
-- after the resize, and at the fresh start, is saved. There is no map to resize on.
-- long

-- The shape the window starts at, unless a screen names others, and those it is resized to.
local FIRST = {1280, 720}
local SHAPES = {{2520, 1080}, {1024, 768}}
-- In pixels, and in world units for the camera.
local SLACK = 2
local CAMERA_SLACK = 0.01
-- In world units: how far the camera may move between two frames and still be at rest.
local STILL = 1e-4

--- Waits until the location's camera, if there is one, has stood still for a moment.
local function settle()
    Wait(1)
    local last, still = nil, 0
    WaitUntil(function()
        local camera = LocationCamera()
        if not camera then return true end
        still = last and math.abs(camera.x - last.x) < STILL and math.abs(camera.y - last.y) < STILL
            and math.abs(camera.size - last.size) < STILL and still + 1 or 0
        last = camera
        return still >= 10
    end, "the camera to come to rest")
end

--- The edges of what the paths find, in pixels, by path; "none" for one that is not shown. Of what pulses, its middle.
local PULSING = {["TutorialPopup/Next"] = true}
local function placesOf(paths)
    local places = {}
    for _, path in ipairs(paths) do
        local found = Find(path)
        places[path] = not found and "none" or PULSING[path] and {found.x, found.y}
            or {found.left, found.right, found.bottom, found.top}
    end
    return places
end

--- The location's camera: where it stands, how much it sees and the share of the screen it draws to.
local function cameraOf()
    local camera = LocationCamera()
    return camera and {camera.x, camera.y, camera.size, camera.aspect} or "none"
end

--- What the story's framing keeps from being seen while a line shows, by who.
local function hiddenOnLine()
    local hidden = {}
    local head = SpeakerHead()
    if head and head.why then table.insert(hidden, head.uid .. "'s head") end
    local camera = LocationCamera()
    for _, cut in ipairs(camera and CutByLetterbox(CAST, camera) or {}) do table.insert(hidden, cut.uid .. " cut") end
    for _, cut in ipairs(camera and MostlyBehindThePanel(CAST, camera) or {}) do
        table.insert(hidden, cut.uid .. " behind")
    end
    table.sort(hidden)
    return table.concat(hidden, ", ")
end

local function lineShown() return Speaker() and LetterboxSettled() end

local function lookAtLine()
    return {camera = cameraOf(), hidden = hiddenOnLine(), line = Text("DialogPanel/Balloon/Paper/Line"),
        places = placesOf {"DialogPanel/TopLine", "DialogPanel/BottomLine", "DialogPanel/Balloon/Paper",
            "DialogPanel/Left/NamePanel/Plate", "DialogPanel/Right/NamePanel/Plate", "DialogPanel/SkipDialog"}}
end

local function reachLevelOne(shape)
    PreparePlayer {level = 0, lives = 5}
    BeginChapterOne("", "Match3")
    Launch {width = shape[1], height = shape[2]}
    TapOnUntil(Board, "level 1", "StartLevelWindow/Play", "Windows/Continue", "PlayButton")
end

--- The board's first and last cells, where they are on the screen.
local function cellsOf()
    local rows = {}
    for row in BoardText():gmatch("[^/]+") do table.insert(rows, row) end
    local width = select(2, rows[1]:gsub("%S+", ""))
    local first, last = Cell(0, 0), Cell(width - 1, #rows - 1)
    return {first.x, first.y, last.x, last.y}
end

local function reachFirstLine(shape)
    Launch {width = shape[1], height = shape[2]}
    FollowStoryUntil(lineShown, "the first line")
end

-- What lies over the room while a choice's window is open: its panel, and in a choice that the player opens, the HUD's
-- top row.
local OVER_CHOICE = {"CustomizationWindow/Content/Plaque", "CustomizationWindow/CustomizationConfirmButton",
    "CustomizationWindow/CustomizationCancelButton", "LocationScreen/LocationHud"}
-- The share of the thing that may lie under what covers it at its edge.
local THING_COVERED = 0.01

--- What keeps the thing whose looks the choice's window offers from being seen whole: an edge of the location
--- camera's view, which what it draws reaches where the edge cuts it, or what lies over the room; nil when nothing
--- does.
local function choiceHidden(thing)
    local drawn = FindDrawn("SceneView/" .. thing .. "/Body")
    if not drawn then return thing .. " draws nothing" end
    local view = CameraView(LocationCamera())
    if drawn.left <= view.left + SLACK or drawn.right >= view.right - SLACK or drawn.bottom <= view.bottom + SLACK
        or drawn.top >= view.top - SLACK then
        return string.format("%s is cut by an edge of the view: %s", thing, Show(drawn))
    end
    local share = CoveredShares(OVER_CHOICE, {drawn})[1]
    return share > THING_COVERED and string.format("%.0f%% of %s is covered", 100 * share, thing) or nil
end

--- A window that a button of the study opens, and where its controls stand.
local function windowFromStudy(name, button, window, paths)
    return {name = name,
        reach = function(shape)
            PrepareQuietStudy()
            LaunchIntoStudy {width = shape[1], height = shape[2]}
            Tap(button)
            WaitForWindow(window)
        end,
        look = function() return {camera = cameraOf(), places = placesOf(paths)} end}
end

--- Each screen: how a start at a shape reaches it, what the player does `after` the resize, if anything, and what of
--- it must then be as a fresh start at the shape has it.
local SCREENS = {
    -- First, before any screen puts in a quiet chapter in place of the prologue that leads to the level.
    {name = "win screen",
        reach = function(shape)
            SetLevel(16, "level 16\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 3 Red Crystal\n"
                .. string.rep("\n. . . . . .", 6) .. "\n")
            PreparePlayer {level = 15}
            LaunchIntoPrologueLevel {width = shape[1], height = shape[2]}
            FollowStoryUntil(function() return Board() and Board().waiting end, "the board")
            Expect(PlayBoard(), "the bot to win")
            WaitFor("EndLevelPopupWindow/=" .. Localize("end_level_popup_praise"), 120)
        end,
        look = function()
            local praise = "EndLevelPopupWindow/=" .. Localize("end_level_popup_praise")
            return {places = placesOf {praise, "EndLevelPopupWindow/Skip"}}
        end},
    -- At 21:9 the framing lifts the first line's view off the balloon by where Calverin stands in his breath at that
    -- moment: a few hundredths of a unit apart from one moment to the next.
    {name = "story line", cameraSlack = 0.05, reach = reachFirstLine, look = lookAtLine},
    -- A line that the framing takes the camera to, lower: it is framed again for the new shape. Where the story's own
    -- view stands here hangs on the shape that the window had before, so only the camera's size is judged, and what
    -- the framing keeps in view. From 4:3 to 21:9 the view that framed the line at 4:3, kept, leaves the speaker's head
    -- behind a portrait.
    {name = "framed line", firsts = {FIRST, {1024, 768}},
        reach = function(shape)
            ForgetHints()
            Launch {width = shape[1], height = shape[2]}
            WaitUntil(function()
                local line = lineShown() and Find("DialogPanel/Balloon/Paper/Line")
                -- The line is the first chapter's, whose texts the prologue has not loaded.
                local inChapter = Story() and Story().chapter == 1
                if line and inChapter and line.text == Localize("s01c01_cage_4") then return true end
                PlayOn()
            end, "a line framed lower", 600)
        end,
        look = function()
            local look = lookAtLine()
            look.camera = {size = LocationCamera().size}
            return look
        end},
    -- The conversation goes back to the story's view at its end, and the next one frames its lines from there.
    {name = "next conversation", reach = reachFirstLine, look = lookAtLine,
        after = function()
            FollowStoryUntil(function() return not State().dialog end, "the end of the first conversation")
            FollowStoryUntil(function() return State().dialog and lineShown() end, "the next conversation's first line")
        end},
    {name = "free view",
        reach = function(shape)
            PrepareQuietStudy()
            LaunchIntoStudy {width = shape[1], height = shape[2]}
        end,
        look = function()
            return {camera = cameraOf(), places = placesOf {"PlayButton", "NotebookButton", "LivesPanel", "CashPanel"}}
        end},
    {name = "furniture choice",
        reach = function(shape)
            PrepareQuietStudy {level = 9}
            LaunchIntoStudy {width = shape[1], height = shape[2], console = true}
            Console("Customize Armchair")
            WaitForWindow("Customization")
        end,
        look = function()
            return {camera = cameraOf(), places = placesOf {"CustomizationWindow/Content/Plaque",
                "CustomizationWindow/CustomizationConfirmButton", "CustomizationWindow/CustomizationCancelButton"}}
        end,
        hidden = function() return choiceHidden("Armchair") end},
    -- The story's choice, which frames the thing beside its window, and those in the room as they stand in their breath
    -- at that moment: a few hundredths of a unit apart from one moment to the next.
    {name = "story choice", cameraSlack = 0.05,
        reach = function(shape)
            ForgetHints()
            PreparePlayer(STORY_PLAYER)
            BeginChapterOne()
            Launch {width = shape[1], height = shape[2]}
            WaitUntil(function()
                if State().window == "Customization" and #FindAll("CustomizationPanel/Area") == 3 then return true end
                PlayOn()
            end, "the first choice of the story")
        end,
        look = function()
            return {camera = cameraOf(), places = placesOf {"CustomizationWindow/Content/Plaque",
                "CustomizationWindow/CustomizationConfirmButton", "CustomizationWindow/CustomizationCancelButton"}}
        end,
        hidden = function() return choiceHidden("Cage") end},
    {name = "level board with a hint",
        reach = function(shape)
            reachLevelOne(shape)
            ReadHint(LEVEL_TUTORIALS[1][2][1])
            WaitFor("TutorialPopup/Next")
        end,
        look = function()
            local places = placesOf {"TutorialPopup/Hint/Panel", "TutorialPopup/Next", "GamePanel/Goals",
                "GamePanel/Moves", "GameSettingsButton"}
            places.moon = FindDrawn("GameView/Moon")
            places.moon = places.moon and {places.moon.left, places.moon.right, places.moon.bottom, places.moon.top}
            places.cells = cellsOf()
            return {places = places}
        end},
    -- A step that lights up the cells of a swap and shows it with a hand: the hint, the light and the hand stand by
    -- those cells as the board has them on the new screen.
    {name = "level board with a swap hint",
        reach = function(shape)
            reachLevelOne(shape)
            SkipHint("match3_0")
            SkipHint("match3_1")
            ReadHint("match3_2")
        end,
        look = function()
            local places = placesOf {"TutorialPopup/Hint/Panel"}
            places.cells = cellsOf()
            return {places = places}
        end},
    -- The riddle's introduction, which the popup of the tutorial shows over the study, centred.
    {name = "riddle popup",
        reach = function(shape)
            PreparePlayer {level = 12}
            Launch {width = shape[1], height = shape[2]}
            FollowStoryUntil(function()
                local hint = Find("TutorialPopup/Hint/Text")
                return hint and hint.text == Localize("enigma_intro_window_text") and Find("TutorialPopup/Next")
            end, "the riddle's introduction")
        end,
        look = function()
            return {places = placesOf {"TutorialPopup/Hint/Panel", "TutorialPopup/Next", "TutorialPopup/Shade"}}
        end},
    windowFromStudy("casebook", "NotebookButton", "Notebook", {"NotebookWindow/Close", "NotebookWindow/ActionButton"}),
    windowFromStudy("level start window", "PlayButton", "StartLevel",
        {"StartLevelWindow/Play", "StartLevelWindow/Close", "StartLevelWindow/Boosters"}),
}

--- Where two looks at a screen differ beyond the slack, as lines of text.
local function differences(resized, fresh, prefix, cameraSlack, out)
    out = out or {}
    if type(resized) == "table" and type(fresh) == "table" then
        local keys = {}
        for key in pairs(fresh) do keys[#keys + 1] = key end
        for key in pairs(resized) do if fresh[key] == nil then keys[#keys + 1] = key end end
        table.sort(keys, function(a, b) return tostring(a) < tostring(b) end)
        for _, key in ipairs(keys) do
            differences(resized[key], fresh[key], prefix .. "." .. tostring(key), cameraSlack, out)
        end
    elseif type(resized) == "number" and type(fresh) == "number" then
        local slack = prefix:find("camera", 1, true) and cameraSlack or SLACK
        if math.abs(resized - fresh) > slack then
            table.insert(out, string.format("%s is %.3f, not %.3f", prefix, resized, fresh))
        end
    elseif resized ~= fresh then
        table.insert(out, string.format("%s is %s, not %s", prefix, Show(resized), Show(fresh)))
    end
    return out
end

local function shotName(screen, what, shape) return string.format("%s_%s_%dx%d", screen.name:gsub(" ", "_"), what, shape[1], shape[2]) end

--- Once the screen has settled: what the player does on it, if anything, and a picture of it.
local function goOn(screen, what, shape)
    settle()
    if screen.after then
        screen.after()
        settle()
    end
    Shot(shotName(screen, what, shape))
end

local faults, judged = {}, {}
for _, screen in ipairs(SCREENS) do
    for _, shape in ipairs(SHAPES) do
        screen.reach(shape)
        goOn(screen, "fresh", shape)
        local fresh = screen.look()
        local freshHidden = screen.hidden and screen.hidden()
        Kill()
        RemoveData("")
        if freshHidden then
            local fault = string.format("%s at %dx%d at a fresh start: %s", screen.name, shape[1], shape[2], freshHidden)
            Print("fault: " .. fault)
            table.insert(faults, fault)
        end

        for _, first in ipairs(screen.firsts or {FIRST}) do
          if first[1] ~= shape[1] or first[2] ~= shape[2] then
            local from = string.format("%dx%d", first[1], first[2])
            screen.reach(first)
            settle()
            local tag = first == FIRST and "" or "_from_" .. from
            Shot(shotName(screen, "before" .. tag, shape))
            Resize(shape[1], shape[2])
            goOn(screen, "resized" .. tag, shape)
            ExpectEqual(ScreenSize(), {x = shape[1], y = shape[2]}, "the screen's size")
            local found = differences(screen.look(), fresh, "", screen.cameraSlack or CAMERA_SLACK)
            if screen.hidden then table.insert(found, screen.hidden()) end
            for _, difference in ipairs(found) do
                local fault = string.format("%s resized from %s to %dx%d: %s", screen.name, from, shape[1], shape[2],
                    difference)
                Print("fault: " .. fault)
                table.insert(faults, fault)
            end
            Kill()
            RemoveData("")
          end
        end
        judged[shape[1] .. "x" .. shape[2]] = (judged[shape[1] .. "x" .. shape[2]] or 0) + 1
    end
end

ExpectWatchedAtEachShape(SHAPES, judged, "screens resized to")
Expect(#faults == 0, #faults .. " faults, hidden or different from a fresh start:\n" .. table.concat(faults, "\n"))
