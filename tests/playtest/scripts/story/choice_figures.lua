-- Through the shipped story, at 16:9, 4:3, 21:9 and 32:9, wherever a choice of furniture waits for the player with the
-- camera at rest, every character of the cast who stands in the view shows whole: no figure that shows in the view
-- reaches past its top edge, nor past its left or right one, which on a screen wider than 21:9 are those of the
-- side bars.
-- long

local SHAPES = {{1280, 720}, {1024, 768}, {2520, 1080}, {3840, 1080}}
local faults, looked, seen = {}, 0, {}
local shape, last

local function check()
    local camera = LocationCamera()
    if not camera then return end
    local still = last and math.abs(camera.x - last.x) < 1e-4 and math.abs(camera.y - last.y) < 1e-4
        and math.abs(camera.size - last.size) < 1e-4
    last = camera
    if not still or State().window ~= "Customization" then return end
    local story = Story()
    local key = string.format("%s %d %d", shape, story.chapter, story.progress)
    if seen[key] then return end
    seen[key] = true
    looked = looked + 1
    for _, cut in ipairs(CutFigures(CameraView(camera))) do
        local fault = string.format("at %s in chapter %d after %d%% in %s, %s is cut: %s", shape, story.chapter,
            story.progress, story.location, cut.uid, cut.why)
        Print("fault: " .. fault)
        table.insert(faults, fault)
        Shot(string.format("cut_%d_%s", #faults, shape))
    end
end

for _, each in ipairs(SHAPES) do
    shape = each[1] .. "x" .. each[2]
    last = nil
    ForgetHints()
    Launch {width = each[1], height = each[2]}
    WaitUntil(function()
        check()
        if StoryDone() then return true end
        PlayOn()
    end, "the end of the story at " .. shape, 3 * 3600)
    Kill()
    RemoveData("")
end

Expect(looked > 0, "choices looked at")
Expect(#faults == 0, #faults .. " figures cut at a choice of furniture:\n" .. table.concat(faults, "\n"))
