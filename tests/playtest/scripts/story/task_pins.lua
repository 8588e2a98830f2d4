-- Through the story until its third chapter, at 4:3, 16:9, 21:9 and 32:9, the pin of a timed task, while its time runs
-- and once it is done, stands wholly on the screen and clear of the counters and buttons of the top bar wherever the
-- story leaves the camera for the player, and draws over no thing or figure of the room but the one that its task is
-- about: what peeks out beside a pin reads as a part of it, as the toy drummer's hat did beside the workshop's, like a
-- sliver of the timer's bar.
-- long

local SHAPES = {{1280, 720}, {1024, 768}, {2520, 1080}, {3840, 1080}}
local HUD = {"LivesPanel", "CashPanel", "StarsPanel", "EnigmaPanel", "LocationSettingsButton"}
local PINS = {"mission_action_4_0", "mission_action_7_0"}

-- What the pin shows above the point that it marks, in world units: its plate and the bar of its timer, as it hops.
local HALF_WIDTH, HEIGHT = 0.85, 2.35
-- The share of the box of a thing or a figure that a pin may draw over: no more than the corner of a box, whose edges
-- take in more than the thing draws. The drummer behind the workshop's pin showed 0.35 to 0.41 of his box.
local EDGE = 0.2
-- The thing that each pin's task is about, by location: the pin stands over it.
local OWN = {["0000_CalverinApartment"] = {mission_action_7_0 = "Armchair"}}

local faults, seen, looked = {}, {}, 0
local shape

--- Whether a thing of the room lies behind every pin: the walls and the light, the floor and what lies flat on it, such
--- as a rug, and the front of a house round a square, as thin as a wall and at least as tall as the lowest.
local function backdrop(object, screen, box)
    local size = object.size
    return (box.right - box.left) * (box.top - box.bottom) >= screen.x * screen.y / 4 or size.z == 0
        or (math.min(size.x, size.y) < 0.2 and object.iso.z == 0 and size.z >= 4.5)
end

--- The thing or figure, other than the one that its task is about, that the pin draws over the most of, where that is
--- more than an edge, and the share of its box.
local function hiddenBehind(name)
    local drawn = FindDrawn("SceneView/" .. name .. "/Body")
    local screen = ScreenSize()
    local own = (OWN[Story().location] or {})[name]
    local hidden, most = nil, EDGE
    for _, object in ipairs(drawn and SceneObjects() or {}) do
        local box = object.iso and not object.path:find("^mission_action_") and object.path ~= own
            and FindDrawn("SceneView/" .. object.path)
        if box and not backdrop(object, screen, box) and Overlap(drawn, box) then
            local share = CoveredShares({"SceneView/" .. name}, {box})[1]
            if share > most then hidden, most = object.path, share end
        end
    end
    return hidden, most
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
