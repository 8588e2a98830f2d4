-- On the square, a cut scene that zooms out by the border stops the zoom where the view meets the border and leaves
-- the camera where it stands; a restart in the middle of the chapter puts the camera where play left it, also after a
-- zoom of 0, which takes the camera back to the default view.

Substitute("Streaming/Scripts/s01c00_new/script.txt", [[
function CreateChapter(f) return f.Chapter(1, 0, "s01c00_title", Cast(f), {Place(f, SQUARE)}, {}) end
function CreateInvestigation(f)
    return f.Investigation(1, {
        f.Mission(1, "s01c00_mission_1", {0}, {f.SimpleAction()}, 1),
        f.Mission(2, "s01c00_mission_1", {1}, {f.SimpleAction()}, 1),
        f.Mission(3, "s01c00_mission_1", {2}, {f.SimpleAction()}, 1),
        f.Mission(4, "s01c00_mission_1", {3}, {f.SimpleAction()}, 1),
    })
end
function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({f.InteractiveLocation(SQUARE, {})}) end
-- The camera stays where the square starts it, clear of the borders.
function PrepareLocation() GoTo(SQUARE, function() SetTo(CALVERIN, "Talk_1") SetTo(RUVORA, "Talk_2") end) end
function StartInvestigation() end
function ApplyMission1Action0()
    ZoomCamera(0.5, 0)
    Delay(3)
    ActionCompleted()
end
function ApplyMission2Action0()
    CameraTo("At_Crate", 1, 1.5)
    ZoomCamera(1.2, 1)
    ActionCompleted()
end
function ApplyMission3Action0()
    ZoomCamera(0, 0)
    ActionCompleted()
end
-- Keeps the chapter open.
function ApplyMission4Action0() ActionCompleted() end
]])
PreparePlayer {stars = 5}

--- Where the camera stands, in world units, and how many pixels a unit of the square takes on the screen.
local function camera()
    local places = {}
    for _, object in ipairs(SceneObjects()) do places[object.path] = object end
    local glass, crate = Find("Glass"), Find("Crate")
    return {x = places.Camera.x, y = places.Camera.y,
        scale = (crate.x - glass.x) / (places.Crate.x - places.Glass.x)}
end

local function settle()
    FollowStoryUntil(function() return State().idle and FindTappable("LivesPanel/Counter/Area") end, "the square")
    Wait(1)
end

local function describe(view) return string.format("(%.2f, %.2f) at %.2f pixels a unit", view.x, view.y, view.scale) end

--- Taps the first task of the notebook and waits for its cut scene.
local function startTask()
    FollowStoryUntil(function() return not TryTap("NotebookButton") and TryTap("NotebookWindow/ActionButton") end, "a task")
    WaitUntil(function() return State().cutScene end, "the cut scene")
end

Launch()
settle()
local start = camera()
Shot("start")

-- The square is too narrow for half the zoom: the zoom stops where the view meets the border, and the camera stays.
startTask()
Wait(1)
local out = camera()
Shot("zoomed-out")
Expect(math.abs(out.x - start.x) < 0.01 and math.abs(out.y - start.y) < 0.01,
    "the camera to stay at " .. describe(start) .. " as it zooms out, not to go to " .. describe(out))
Expect(out.scale < start.scale and out.scale > start.scale / 2, "a zoom out that stops short, not " .. describe(out))
settle()

-- Once the camera has gone to the crate, closer, and zoomed out a little from there, a restart puts it there again.
DoMission()
settle()
local left = camera()
Shot("left")
Kill()
MoveClock(5)
Launch()
settle()
local restored = camera()
Shot("restored")
Expect(math.abs(restored.x - left.x) < 0.011 and math.abs(restored.y - left.y) < 0.011
    and math.abs(restored.scale - left.scale) < 0.01,
    "the camera to be restored to " .. describe(left) .. ", not " .. describe(restored))

-- A zoom of 0 takes the camera back to the default view, and so does the restart after it.
DoMission()
settle()
local back = camera()
Shot("default")
Expect(math.abs(back.scale - start.scale) < 0.01, "the default view " .. describe(start) .. ", not " .. describe(back))
Kill()
MoveClock(5)
Launch()
settle()
local again = camera()
Expect(math.abs(again.x - back.x) < 0.011 and math.abs(again.y - back.y) < 0.011
    and math.abs(again.scale - back.scale) < 0.01,
    "the camera to be restored to " .. describe(back) .. ", not " .. describe(again))
