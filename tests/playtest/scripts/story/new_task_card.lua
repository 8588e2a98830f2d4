-- The card of a new task stands where it covers no control: neither the panels of the location nor those of a window
-- that may be open while it shows (the next level's, the casebook, the one that asks for stars), at every shape of the
-- screen. It always rests at the same place, so it is measured once and laid over each of those screens. The room fills
-- the screen behind them, so that the card lies over some of it wherever it stands, for the two seconds that it shows:
-- of the things in the room, only the one that the new task is about must stay clear.
local TASK_THING = "SceneView/Fireplace"
local function controls()
    local found = {}
    for _, path in ipairs(Controls()) do
        if not path:find("^SceneView/") or path == TASK_THING then
            for _, control in ipairs(FindAll(path)) do table.insert(found, control) end
        end
    end
    return found
end

local function expectClear(card, screen, size)
    Shot(string.format("%s_%dx%d", screen, size[1], size[2]))
    local checked = controls()
    Expect(#checked > 0, "controls on the screen " .. screen)
    for _, control in ipairs(checked) do
        Expect(not Overlap(card, control), string.format("the card of a new task clear of %s on the screen %s at %dx%d",
            control.path, screen, size[1], size[2]))
    end
end

for _, size in ipairs {{1920, 1080}, {1024, 768}, {2520, 1080}} do
    PrepareQuietStudy({level = 5, lives = 5, stars = 0}, 1)
    Launch {width = size[1], height = size[2]}
    FollowStoryUntil(function() return State().idle and Find("NewMissionHint") end, "the card of the new task")
    -- At rest, once it has slid in.
    Wait(0.5)
    local card = Find("NewMissionHint")
    Expect(OnScreen(card), "the card of a new task on the screen")
    Shot(string.format("card_%dx%d", size[1], size[2]))
    WaitUntilGone("NewMissionHint")
    FollowStoryUntil(function() return State().idle and FindTappable("LivesPanel/Counter/Area") end, "the study")
    Expect(FindTappable(TASK_THING), "the thing that the new task is about among the controls")
    expectClear(card, "location", size)

    Tap("PlayButton")
    WaitForWindow("StartLevel")
    Wait(0.5)
    expectClear(card, "start_level", size)
    Tap("StartLevelWindow/Close")
    WaitUntilGone("StartLevelWindow")

    Tap("NotebookButton")
    WaitForWindow("Notebook")
    Wait(0.5)
    expectClear(card, "casebook", size)
    Tap("NotebookWindow/ActionButton")
    WaitForWindow("NotEnoughStars")
    Wait(0.5)
    expectClear(card, "not_enough_stars", size)
    Kill()
    RemoveData("")
end
