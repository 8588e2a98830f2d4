-- Through the shipped story from its first chapter to its end, every move of the camera, every choice of furniture and
-- every restore of a scene after a restart leaves the view within the borders of its location, at 16:9, 4:3, 21:9, 32:9
-- and 9:16, also where the player has zoomed in before a task, and none shows the night beside the room, nor below it,
-- where the house or the quay that the room stands on reaches to the foot of the screen. The view is looked at
-- wherever the camera has come to rest: a move and a zoom together, and a shake, may cross a border by a hair on their
-- way.
-- long

local SHAPES = {{1280, 720}, {1024, 768}, {2520, 1080}, {3840, 1080}, {1080, 1920}}
-- A view may touch the borders, to the rounding of the sums that put it there.
local TOLERANCE = 0.02
-- A screen narrower than 16:9, down to 4:3, sees the width of a 16:9 one and more of the night above and below the
-- room; a taller one sees the height of a 4:3 one: the borders hold the height that a 16:9 screen of the same size
-- would see.
local WIDEST_HELD, TALLEST_GROWN = 16 / 9, 4 / 3

local faults, seen = {}, {}

-- The floor of each location in tiles, and how far, in world units, its side corners lie left and right of the front
-- corner.
local ISO_UNIT = 0.64
local FLOORS = {["0000_CalverinApartment"] = {11, 10}, ["0001_TockWorkshop"] = {11, 10}, ["0002_LanternSquare"] = {13, 12}}
local function sides(location)
    if not location then return -math.huge, math.huge end
    local floor = FLOORS[location] or error("no floor known for the location " .. location)
    return -floor[2] * ISO_UNIT, floor[1] * ISO_UNIT
end

--- The corners of what the camera is held to, or nil on a screen without a location.
local function view()
    local camera = LocationCamera()
    if not camera then return nil end
    local w = camera.size * camera.aspect
    local h = camera.aspect < WIDEST_HELD and camera.size * math.max(camera.aspect, TALLEST_GROWN) / WIDEST_HELD
        or camera.size
    return camera, {{x = camera.x - w, y = camera.y - h}, {x = camera.x + w, y = camera.y - h},
        {x = camera.x + w, y = camera.y + h}, {x = camera.x - w, y = camera.y + h}}
end

--- How far a point lies outside a convex polygon, 0 within it.
local function outside(polygon, point)
    local area = 0
    for i = 1, #polygon do
        local a, b = polygon[i], polygon[i % #polygon + 1]
        area = area + a.x * b.y - b.x * a.y
    end
    local turn = area > 0 and 1 or -1
    local worst = 0
    for i = 1, #polygon do
        local a, b = polygon[i], polygon[i % #polygon + 1]
        local length = math.sqrt((b.x - a.x) ^ 2 + (b.y - a.y) ^ 2)
        if length > 0 then
            local inward = turn * ((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x)) / length
            worst = math.max(worst, -inward)
        end
    end
    return worst
end

-- What each location stands on, below its floor.
local UNDERSIDES = {"StudyUnderside", "WorkshopUnderside", "SquareUnderside"}

local shape, zoomedIn, last
local function check(moment)
    local camera, corners = view()
    if not camera then return end
    local still = last and math.abs(camera.x - last.x) < 1e-4 and math.abs(camera.y - last.y) < 1e-4
        and math.abs(camera.size - last.size) < 1e-4
    last = camera
    if not still then return end
    local window = State().window
    local key = moment .. shape[1] .. (zoomedIn and "zoomed" or "")
    if window == "Customization" and not seen[key] then
        seen[key] = true
        Shot(string.format("choice_%d_%d_%dx%d%s", Story().chapter, Story().progress, shape[1], shape[2],
            zoomedIn and "_zoomed" or ""))
    end
    -- Of the scene shown, which the story may already have left.
    local under
    for _, name in ipairs(UNDERSIDES) do under = under or Find("SceneView/" .. name) end
    local where = string.format("%s at %dx%d%s", moment, shape[1], shape[2], zoomedIn and ", zoomed in" or "")
    if (not under or under.bottom > 1) and not seen["below " .. where] then
        seen["below " .. where] = true
        local fault = "the view shows the night below the room " .. where
        Print("fault: " .. fault)
        table.insert(faults, fault)
        Shot(string.format("below_%d_%dx%d%s", #faults, shape[1], shape[2], zoomedIn and "_zoomed" or ""))
    end
    local worst = 0
    for _, corner in ipairs(corners) do worst = math.max(worst, outside(camera.borders, corner)) end
    local left, right = sides(Story().location)
    local beside = math.max(left - corners[1].x, corners[2].x - right)
    if beside > TOLERANCE then
        local where = string.format("%s at %dx%d%s", moment, shape[1], shape[2], zoomedIn and ", zoomed in" or "")
        if not seen["beside " .. where] then
            seen["beside " .. where] = true
            local fault = string.format("the view shows %.2f of the night beside the room %s: camera at (%.2f, %.2f)",
                beside, where, camera.x, camera.y)
            Print("fault: " .. fault)
            table.insert(faults, fault)
            Shot(string.format("beside_%d_%dx%d%s", #faults, shape[1], shape[2], zoomedIn and "_zoomed" or ""))
        end
    end
    if worst > TOLERANCE then
        local where = string.format("%s at %dx%d%s", moment, shape[1], shape[2], zoomedIn and ", zoomed in" or "")
        if not seen[where] then
            seen[where] = true
            local fault = string.format("the view %.2f beyond the borders %s: camera at (%.2f, %.2f), size %.2f, zoom %.2f",
                worst, where, camera.x, camera.y, camera.size, camera.zoom)
            Print("fault: " .. fault)
            table.insert(faults, fault)
            Shot(string.format("beyond_%d_%dx%d%s", #faults, shape[1], shape[2], zoomedIn and "_zoomed" or ""))
        end
    end
end

--- What the story is at, to tell where a fault was seen.
local function moment()
    local story = Story()
    return string.format("in chapter %d after %d%% (%s)", story.chapter, story.progress, State().window or State().screen)
end

--- Plays on, looking at the camera at every glance, until the condition holds.
local function playOnUntil(condition, what)
    WaitUntil(function()
        check(moment())
        if condition() then return true end
        if zoomedIn and State().screen == "Location" and State().idle and not State().window and not State().cutScene
            and LocationCamera() and LocationCamera().zoom < 1.3 then
            MoveTo(Middle())
            Wheel(4)
            return
        end
        PlayOn()
    end, what, 3 * 3600)
end

for _, each in ipairs(SHAPES) do
    shape = each
    for _, zoom in ipairs {false, true} do
        zoomedIn = zoom
        ForgetHints()
        PreparePlayer(STORY_PLAYER)
        BeginChapterOne()
        Launch {width = shape[1], height = shape[2]}
        -- The workshop, and a restart there.
        playOnUntil(function() return Story().chapter == 1 and Story().location == "0001_TockWorkshop" and State().idle
            and not State().cutScene end, "the workshop")
        Kill()
        Launch {width = shape[1], height = shape[2]}
        playOnUntil(function() return State().idle and not State().cutScene end, "the workshop again")
        Wait(1)
        check("after a restart in the workshop")
        Shot(string.format("workshop_restored_%dx%d%s", shape[1], shape[2], zoomedIn and "_zoomed" or ""))
        playOnUntil(StoryDone, "the end of the story")
        Kill()
        RemoveData("")
    end
end

Expect(#faults == 0, #faults .. " views beyond the borders or beside the room:\n" .. table.concat(faults, "\n"))
