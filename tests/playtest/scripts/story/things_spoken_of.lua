-- Through the first chapter of the story, at 4:3, 16:9, 21:9 and 32:9, a line that speaks of a thing of the room shows
-- that thing while it is read: drawn within the view, clear of the letterbox's lines, the balloon, the name plates
-- and the portraits. The thing is measured by what it draws, once the line has settled and the camera, with the
-- line's own framing, has come to rest. A picture of each such line at each shape is saved.
-- long

local SHAPES = {{1024, 768}, {1280, 720}, {2520, 1080}, {3840, 1080}}
-- The lines, by their text's key, and the small things that each speaks of, which a player must see whole to follow
-- it. A tall clock or a window high on a wall may show cut by the letterbox and still be known.
local LINES = {
    {key = "s01c01_drummer_1", thing = "SceneView/DrummerPlace"},
    {key = "s01c01_clock_1", thing = "SceneView/Pendulum"},
}
-- A line is looked at once it has shown this long and the camera has stood still for the frames after.
local SETTLED_FRAMES = 30
local STILL_FRAMES = 10
local STILL = 1e-4

local faults = {}

local function stillFor(frames)
    local last, still = nil, 0
    WaitUntil(function()
        local camera = LocationCamera()
        if last and math.abs(camera.x - last.x) < STILL and math.abs(camera.y - last.y) < STILL
                and math.abs(camera.size - last.size) < STILL then
            still = still + 1
        else
            still = 0
        end
        last = camera
        return still >= frames
    end, "the camera to rest", 10)
end

--- The row whose line shows now, with its letterbox in place.
local function shownLine()
    local text = Find("DialogPanel/Balloon/Paper/Line")
    if not text or not LetterboxSettled() then return nil end
    for _, row in ipairs(LINES) do
        if text.text == Localize(row.key) then return row end
    end
    return nil
end

for _, each in ipairs(SHAPES) do
    local shape = each[1] .. "x" .. each[2]
    ForgetHints()
    PreparePlayer(STORY_PLAYER)
    BeginChapterOne()
    Launch {width = each[1], height = each[2]}
    local seen = {}
    WaitUntil(function()
        local row = shownLine()
        if row and not seen[row.key] then
            seen[row.key] = true
            Step(SETTLED_FRAMES)
            stillFor(STILL_FRAMES)
            Expect(shownLine() == row, "the line " .. row.key .. " to wait for the player at " .. shape)
            local drawn = FindDrawn(row.thing)
            local why = "not drawn"
            if drawn then why = HiddenDuringLine(drawn, LocationCamera()) end
            Shot(string.format("%s_%s", row.key, shape))
            if why then
                table.insert(faults, string.format("at %s, during %q, %s is %s", shape, Localize(row.key), row.thing,
                    why))
            end
        end
        if #Filter(LINES, function(each) return not seen[each.key] end) == 0 then return true end
        PlayOn()
    end, "the lines at " .. shape, 3600)
    Kill()
    RemoveData("")
end

Expect(#faults == 0, #faults .. " lines that hide what they speak of:\n" .. table.concat(faults, "\n"))
