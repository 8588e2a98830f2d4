-- A choice of furniture that the player opens, as the tutorial's long press on the study's table asks for, at 4:3,
-- 16:9, 21:9 and 32:9: in the view that the tutorial takes the camera to for the press, and in the one that the player
-- is left to play in once the window has closed, no character reaches past the top or a side of the view. A picture of
-- each is saved.
-- long

local SHAPES = {{1024, 768}, {1280, 720}, {2520, 1080}, {3840, 1080}}
-- In world units: how far the camera may move between two frames and still be at rest.
local STILL = 1e-4

local faults, judged = {}, {}

local function judge(shape, when)
    Shot(when:gsub(" ", "_") .. "_" .. shape)
    for _, cut in ipairs(CutFigures(CameraView(LocationCamera()))) do
        table.insert(faults, string.format("at %s %s, %s is cut: %s", shape, when, cut.uid, cut.why))
    end
end

local function waitForRest(what, done)
    local last, still = nil, 0
    WaitUntil(function()
        local camera = LocationCamera()
        still = last and camera and math.abs(camera.x - last.x) < STILL and math.abs(camera.y - last.y) < STILL
            and math.abs(camera.size - last.size) < STILL and still + 1 or 0
        last = camera
        return still >= 10 and done()
    end, what, 30)
end

for _, each in ipairs(SHAPES) do
    local shape = each[1] .. "x" .. each[2]
    PreparePlayer {level = 12}
    BeginChapterOne("1,2,3,4,5", "UserCustomization")
    Launch {width = each[1], height = each[2]}
    SkipHint("customizable_3")
    ReadHint("customizable_4")
    judge(shape, "before the press")
    HoldTheTable()
    waitForRest("the choice's window to wait", function()
        return State().window == "Customization" and #FindAll("CustomizationPanel/Area") == 3
    end)
    Tap(FindAll("CustomizationPanel/Area")[2])
    Wait(1)
    Tap("CustomizationWindow/CustomizationConfirmButton")
    waitForRest("the player to be left to play", function()
        return not State().window and State().idle and FindTappable("PlayButton")
    end)
    judge(shape, "after the choice")
    judged[shape] = 1
    Kill()
    RemoveData("")
end

ExpectWatchedAtEachShape(SHAPES, judged, "choices that the player opened")
Expect(#faults == 0, #faults .. " figures cut as the player chooses and after:\n" .. table.concat(faults, "\n"))
