-- A conversation fills the screens that shops sell as 21:9 edge to edge, 2560x1080 and 3440x1440 as 2520x1080, as it
-- fills a 16:9, a 4:3 and a portrait one; on a wider one, at 32:9, it shows the widest picture, that of 3440x1440, in
-- the middle between black bars, and its letterbox and Skip keep within that picture. Looked at on every line of a new
-- player's way to the first level.

local SHAPES = {{2560, 1080}, {3440, 1440}, {2520, 1080}, {3840, 1080}, {1920, 1080}, {1024, 768}, {1080, 1920}}
-- The widest picture that a conversation shows, and how near its sides must come to those of the screen, in pixels.
local WIDEST, SLACK = 3440 / 1440, 1

local faults, counts = {}, {}

for _, shape in ipairs(SHAPES) do
    local name = shape[1] .. "x" .. shape[2]
    local told = false
    local function look()
        local camera = LocationCamera()
        if not (camera and Speaker() and LetterboxSettled()) then return end
        counts[name] = (counts[name] or 0) + 1
        if counts[name] == 1 then Shot("conversation_" .. name) end
        local view, size = CameraView(camera), ScreenSize()
        local width = math.min(size.x, size.y * WIDEST)
        local left, right = (size.x - width) / 2, (size.x + width) / 2
        local fault
        if math.abs(view.left - left) > SLACK or math.abs(view.right - right) > SLACK then
            fault = string.format("the room shows from %.0f to %.0f px, not from %.0f to %.0f", view.left, view.right,
                left, right)
        end
        fault = fault or LetterboxPastThePicture(camera)
        -- The first fault at each shape is told.
        if fault and not told then
            told = true
            StoryFault(faults, name, fault, "picture")
        end
    end
    Start {width = shape[1], height = shape[2]}
    local line
    WaitUntil(function()
        if State().screen == "Game" then return true end
        local shown = Find("DialogPanel/Line")
        if shown and shown.text ~= line and LetterboxSettled() then
            line = shown.text
            look()
        end
        TapThroughStory()
    end, "the first level", 300)
    Kill()
    RemoveData("")
end

ExpectWatchedAtEachShape(SHAPES, counts, "lines")
Expect(#faults == 0, #faults .. " conversations out of their picture:\n" .. table.concat(faults, "\n"))
