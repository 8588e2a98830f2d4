-- Wherever the story puts characters together, in its dialogs and while it waits for the player, each stands clear of
-- the others: no figure is drawn over another. Nor does anyone stand inside a thing of the room, whose box the location
-- then cannot draw before or behind the figure's. Whoever talks at the glass on the square faces the shards, which lie
-- to the west of that place on the screen. A new player goes through the story, touching only what the screen shows.
-- long
-- A walker who stops on a node of the grid may reach this far into a footprint, by the grid's clearance, in tiles.
local GRID_SLACK = 0.05

local function checkStanding()
    local story = Story()
    local shown = {}
    for _, uid in ipairs(CAST) do
        local figure = Find("SceneView/" .. uid)
        if figure then table.insert(shown, {uid = uid, at = figure}) end
    end
    for i = 1, #shown do
        for j = i + 1, #shown do
            local a, b = shown[i], shown[j]
            Expect(not Overlap(a.at, b.at), string.format("%s and %s apart in %s at %d%% of chapter %d, not at %d to %d and %d to %d",
                a.uid, b.uid, story.location, story.progress, story.chapter, a.at.left, a.at.right, b.at.left, b.at.right))
        end
    end
end

local talkedAtGlass = false

local function checkFacing()
    local places = {}
    for _, object in ipairs(SceneObjects()) do places[object.path:match("[^/]+$")] = object end
    local glass = places.At_Glass
    for _, uid in ipairs(CAST) do
        local figure = places[uid]
        if glass and figure and figure.iso and math.abs(figure.iso.x - glass.iso.x) < 0.01
            and math.abs(figure.iso.y - glass.iso.y) < 0.01 then
            talkedAtGlass = true
            ExpectEqual(figure.facing, "W", uid .. " at the glass facing the shards")
        end
    end
end

local function isCast(name)
    for _, uid in ipairs(CAST) do
        if uid == name then return true end
    end
    return false
end

--- The boxes of the shown characters and of the things that stand up and draw something.
local function boxes()
    local figures, things = {}, {}
    for _, object in ipairs(SceneObjects()) do
        local name = object.path:match("[^/]+$")
        local shown = object.iso and Find("SceneView/" .. (isCast(name) and name or object.path))
        if shown and isCast(name) then
            table.insert(figures, {name = name, iso = object.iso, size = object.size})
        elseif shown and object.size.z > 0 and shown.right > shown.left and shown.top > shown.bottom then
            table.insert(things, {name = object.path, iso = object.iso, size = object.size})
        end
    end
    return figures, things
end

local function overlap(a, b, axis)
    return math.min(a.iso[axis] + a.size[axis], b.iso[axis] + b.size[axis]) - math.max(a.iso[axis], b.iso[axis])
end

local function checkFooting()
    local story = Story()
    local figures, things = boxes()
    for _, figure in ipairs(figures) do
        for _, thing in ipairs(things) do
            local inside = overlap(figure, thing, "x") > GRID_SLACK and overlap(figure, thing, "y") > GRID_SLACK
                and overlap(figure, thing, "z") > 0
            Expect(not inside, string.format(
                "%s outside %s in %s at %d%% of chapter %d, not at (%.2f, %.2f) in (%.2f, %.2f) to (%.2f, %.2f)",
                figure.name, thing.name, story.location, story.progress, story.chapter, figure.iso.x, figure.iso.y,
                thing.iso.x, thing.iso.y, thing.iso.x + thing.size.x, thing.iso.y + thing.size.y))
        end
    end
end

--- Whether a figure of the cast stands elsewhere than on the frame before, as while it walks between two lines.
local lastPlaces = {}
local function anyoneMoved()
    local moved, places = false, {}
    for _, uid in ipairs(CAST) do
        local figure = Find("SceneView/" .. uid)
        places[uid] = figure and string.format("%.1f %.1f", figure.x, figure.y)
        moved = moved or places[uid] ~= lastPlaces[uid]
    end
    lastPlaces = places
    return moved
end

Launch()
WaitUntil(function()
    -- Someone who walks may pass another, also while a dialog's panel keeps the last line between two of its lines;
    -- where the story stops is where they stand.
    local moved = anyoneMoved()
    if Find("DialogPanel/SkipLine") and not moved or State().idle and State().screen == "Location" then
        checkStanding()
        checkFooting()
    end
    if Find("DialogPanel/SkipLine") then checkFacing() end
    if StoryDone() then return true end
    PlayOn()
end, "the end of the second chapter", 4 * 3600)
Expect(talkedAtGlass, "a dialog at the glass on the square")
