-- Through the story's choices of furniture, from the first chapter's first task to the end, at 4:3, 16:9, 21:9 and
-- 32:9: once a choice's window waits for the player, each look of the chosen thing, tried in turn, and every character
-- of the cast who shows in the view lie clear of the window's plaque and of its buttons, and no figure that shows in
-- the view reaches past its top or bottom edge, nor past its left or right one, which on a screen wider than 21:9 are
-- those of the side bars. A look is measured by what it draws, without the soft fringe of its shadow. A picture of
-- each look at each shape is saved.
-- long

local SHAPES = {{1024, 768}, {1280, 720}, {2520, 1080}, {3840, 1080}}
-- Edges may touch, to the rounding of a pixel.
local SLACK = 1
-- In world units: how far the camera may move between two frames and still be at rest.
local STILL = 1e-4
-- Long enough for a look to pop in and settle once its entry is tapped.
local SWITCH_SECONDS = 1

local faults, choices = {}, {}
local shape

--- What the window lays over the room: its plaque and each of its buttons that shows.
local function panelParts()
    local parts = {}
    for _, path in ipairs {"CustomizationWindow/Content/Plaque", "CustomizationWindow/CustomizationConfirmButton",
            "CustomizationWindow/CustomizationCancelButton"} do
        for _, part in ipairs(FindAll(path)) do table.insert(parts, part) end
    end
    return parts
end

local function partName(part) return part.path:match("[^/]+$") end

--- The part that covers some of `drawn`, with how far into it, in pixels; nil where none does.
local function coveringPart(drawn, parts)
    for _, part in ipairs(parts) do
        local inner = {left = part.left + SLACK, right = part.right - SLACK, bottom = part.bottom + SLACK,
            top = part.top - SLACK}
        if Overlap(drawn, inner) then
            local depth = math.min(math.min(drawn.top, part.top) - math.max(drawn.bottom, part.bottom),
                math.min(drawn.right, part.right) - math.max(drawn.left, part.left))
            return partName(part), depth
        end
    end
    return nil
end

--- The customizable things of the room, by the name of each: the rig that measures each stands among the room's
--- objects whatever look it shows.
local function customizables()
    local names = {}
    for _, object in ipairs(SceneObjects()) do
        local name = object.path:match("([^/]+)/Extent$")
        if name then table.insert(names, name) end
    end
    return names
end

local function waitForRest()
    local last
    WaitUntil(function()
        local camera = LocationCamera()
        local still = last and camera and math.abs(camera.x - last.x) < STILL and math.abs(camera.y - last.y) < STILL
            and math.abs(camera.size - last.size) < STILL
        last = camera
        return still and State().window == "Customization" and #FindAll("CustomizationPanel/Area") == 3
    end, "the choice's window to wait", 30)
end

--- Tries each look of the thing on choice, from the first entry to the last, and checks the view with each.
local function lookAtChoice()
    waitForRest()
    local story, names = Story(), customizables()
    -- What each thing shows with each entry chosen; the chosen thing shows each of its looks in turn.
    local shown, figures = {}, {}
    for index = 1, 3 do
        Tap(FindAll("CustomizationPanel/Area")[index])
        Wait(SWITCH_SECONDS)
        shown[index] = {}
        -- What the look draws as a player sees its edge, without the soft fringe of its shadow.
        for _, name in ipairs(names) do
            shown[index][name] = Find("SceneView/" .. name .. "/Body/Variant" .. index) and
                FindDrawn("SceneView/" .. name .. "/Body/Variant" .. index)
        end
        local view = CameraView(LocationCamera())
        figures[index] = {parts = panelParts(), cut = CutFigures(view)}
        for _, uid in ipairs(CAST) do
            local figure = Find("SceneView/" .. uid)
            if figure then figures[index][uid] = figure end
            -- Below the view, as beside it, a figure shows whole or not at all.
            if figure and Overlap(figure, view) and figure.bottom < view.bottom - SLACK then
                table.insert(figures[index].cut, {uid = uid, why = string.format("%.0f px of it below the bottom edge",
                    view.bottom - figure.bottom)})
            end
        end
        Shot(string.format("choice_%s_%d_%d_%d", shape, story.chapter, story.progress, index))
    end
    local thing
    for _, name in ipairs(names) do
        if shown[1][name] and shown[2][name] and shown[3][name] then thing = name end
    end
    if not thing then
        StoryFault(faults, shape, "no thing of the room shows each look of the choice in turn")
        return
    end
    table.insert(choices[shape], thing)
    Print(string.format("%s: %s in %s", shape, thing, story.location))
    for index = 1, 3 do
        local parts = figures[index].parts
        Expect(#parts > 0, "the plaque of the choice's window")
        local part, depth = coveringPart(shown[index][thing], parts)
        if part then
            StoryFault(faults, shape, string.format("look %d of %s lies %.0f px under the %s", index, thing, depth,
                part))
        end
        for _, uid in ipairs(CAST) do
            local figure = figures[index][uid]
            part, depth = nil, nil
            if figure then part, depth = coveringPart(figure, parts) end
            if part then
                StoryFault(faults, shape, string.format("with look %d of %s, %s stands %.0f px behind the %s", index,
                    thing, uid, depth, part))
            end
        end
        for _, cut in ipairs(figures[index].cut) do
            StoryFault(faults, shape, string.format("with look %d of %s, %s is cut: %s", index, thing, cut.uid,
                cut.why))
        end
    end
end

for _, each in ipairs(SHAPES) do
    shape = each[1] .. "x" .. each[2]
    choices[shape] = {}
    ForgetHints()
    PreparePlayer(STORY_PLAYER)
    BeginChapterOne()
    Launch {width = each[1], height = each[2]}
    local looked = false
    WaitUntil(function()
        if StoryDone() then return true end
        local open = State().window == "Customization"
        if open and not looked then
            looked = true
            lookAtChoice()
            return
        end
        looked = looked and open
        PlayOn()
    end, "the end of the story at " .. shape, 3 * 3600)
    Kill()
    RemoveData("")
end

local first = SHAPES[1][1] .. "x" .. SHAPES[1][2]
for _, each in ipairs(SHAPES) do
    local name = each[1] .. "x" .. each[2]
    Print(string.format("%s: %d choices: %s", name, #choices[name], table.concat(choices[name], ", ")))
    Expect(#choices[name] > 0, "choices looked at at " .. name)
    ExpectEqual(table.concat(choices[name], ", "), table.concat(choices[first], ", "), "the choices at " .. name)
end
Expect(#faults == 0, #faults .. " faults at a choice of furniture:\n" .. table.concat(faults, "\n"))
