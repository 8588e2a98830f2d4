-- Through the story until its third chapter, at 16:9, 4:3 and 21:9, the pin of a timed task, while its time runs and
-- once it is done, stands wholly on the screen and clear of the counters and buttons of the top bar wherever the story
-- leaves the camera for the player, and hides no thing or figure of the room for the most part: what peeks out beside
-- a pin reads as a part of it, as the toy drummer's hat did beside the workshop's, like a sliver of the timer's bar.
-- long

local SHAPES = {{1280, 720}, {1024, 768}, {2520, 1080}}
local HUD = {"LivesPanel", "CashPanel", "StarsPanel", "EnigmaPanel", "LocationSettingsButton"}
local PINS = {"mission_action_4_0", "mission_action_7_0"}

-- What the pin shows above the point that it marks, in world units: its plate and the bar of its timer, as it hops.
local HALF_WIDTH, HEIGHT = 0.85, 2.35
-- The share of the box of a thing or a figure that a pin may draw over; the armchair by the study's pin shows 0.5.
local MOSTLY_HIDDEN = 0.6

local faults, seen, looked = {}, {}, 0
local shape

--- The first thing or figure that the pin draws over for the most part, and the share of its box; the walls, the floor
--- and the light lie behind every pin.
local function hiddenBehind(name)
    local drawn = FindDrawn("SceneView/" .. name .. "/Body")
    local screen = ScreenSize()
    for _, object in ipairs(drawn and SceneObjects() or {}) do
        local box = object.iso and not object.path:find("^mission_action_") and FindDrawn("SceneView/" .. object.path)
        local small = box and (box.right - box.left) * (box.top - box.bottom) < screen.x * screen.y / 4
        if small and Overlap(drawn, box) then
            local share = CoveredShares({"SceneView/" .. name}, {box})[1]
            if share > MOSTLY_HIDDEN then return object.path, share end
        end
    end
end

local function checkPins()
    if not State().idle or State().window then return end
    for _, name in ipairs(PINS) do
        local marker = Find("SceneView/" .. name)
        local camera = LocationCamera()
        -- A pin that has vanished, once its task is over, stands for nothing.
        local shown = Find("SceneView/" .. name .. "/Pin")
        if marker and camera and shown and shown.right - shown.left > 4 then
            local unit = ScreenSize().y / (2 * camera.size)
            local pin = {left = marker.x - HALF_WIDTH * unit, right = marker.x + HALF_WIDTH * unit, bottom = marker.y,
                top = marker.y + HEIGHT * unit}
            looked = looked + 1
            local why = not OnScreen(pin) and "off the screen" or nil
            for _, path in ipairs(HUD) do
                local part = Find(path)
                if not why and part and Overlap(pin, part) then why = "over " .. path end
            end
            local hidden, share = hiddenBehind(name)
            if not why and hidden then why = string.format("over %.2f of %s", share, hidden) end
            local where = string.format("%s in %s at %s", name, Story().location, shape)
            if why and not seen[where] then
                seen[where] = true
                local fault = string.format("the pin of %s is %s (%d to %d, %d to %d)", where, why, pin.left, pin.right,
                    pin.bottom, pin.top)
                Print("fault: " .. fault)
                table.insert(faults, fault)
                Shot(string.format("pin_%d_%s", #faults, shape))
            end
        end
    end
end

for _, each in ipairs(SHAPES) do
    shape = each[1] .. "x" .. each[2]
    ForgetHints()
    Launch {width = each[1], height = each[2]}
    WaitUntil(function()
        checkPins()
        if Story().chapter == 3 or StoryDone() then return true end
        PlayOn()
    end, "the third chapter at " .. shape, 3600)
    Kill()
    RemoveData("")
end

Expect(looked > 0, "pins looked at")
Expect(#faults == 0,
    #faults .. " pins hidden, over the top bar or over the room's things:\n" .. table.concat(faults, "\n"))
