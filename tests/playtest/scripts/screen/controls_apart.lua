-- No two controls share pixels where a player meets them, at 16:9, 21:9 (2520x1080, and 2560x1080 and 3440x1440, as
-- shops sell it), 32:9, 4:3 and in portrait: on a new player's first steps, through the comics and conversations of the
-- prologue to the first level, on a won level, while it spends its bonuses with Skip shown and at its result, and on a
-- lost one, whose window offers another try. Calverin, who stands by the windows of a level's end, draws over none.
-- long

local SHAPES = {{1920, 1080}, {2520, 1080}, {2560, 1080}, {3440, 1440}, {3840, 1080}, {1024, 768}, {768, 1024},
    {1080, 1920}}

local faults, counts, seen = {}, {}, {}
local shape

--- Looks at the controls on the screen once for each kind of moment at the shape, and at each time that one
--- overlaps another.
local function check(moment)
    local name = shape[1] .. "x" .. shape[2]
    counts[name] = (counts[name] or 0) + 1
    for _, pair in ipairs(OverlappingControls()) do
        local fault = string.format("at %s, %s: %s", name, moment, pair)
        if not seen[fault] then
            seen[fault] = true
            Print("fault: " .. fault)
            table.insert(faults, fault)
            Shot(string.format("overlap_%d_%s", #faults, name))
        end
    end
    for _, covered in ipairs(ControlsUnder({"Detective", "Thought"})) do
        local fault = string.format("at %s, %s: %s", name, moment, covered)
        if not seen[fault] then
            seen[fault] = true
            Print("fault: " .. fault)
            table.insert(faults, fault)
            Shot(string.format("covered_%d_%s", #faults, name))
        end
    end
end

--- What the screen shows that has controls of its own, or nil.
local function moment()
    if Find("DialogPanel/SkipDialog") then return "in a conversation" end
    if Find("EndLevelPopupWindow/Skip") then return "at the level's " .. (Board() and Board().state or "result") end
    if Find("StartLevelWindow/Play") then return Find("BrokenHeart") and "offered another try" or "before a level" end
    if Find("Preloaders/Next") or Find("Preloaders/Launch") then return "over the comics" end
    if Find("MainLaunchScreen/Play") then return "on the launch screen" end
    return nil
end

-- The controls are looked at twice a second while something with controls of its own shows.
local EVERY = 30
local last = -EVERY

local function glance()
    local now = moment()
    if now and Frame() - last >= EVERY then
        last = Frame()
        check(now)
    end
end

for _, each in ipairs(SHAPES) do
    shape = each
    -- A new player, as far as the first level.
    last = -EVERY
    Start {width = shape[1], height = shape[2]}
    WaitUntil(function()
        glance()
        if State().screen == "Game" then return true end
        TapThroughStory()
    end, "the first level", 300)
    Kill()
    RemoveData("")

    -- A level won with moves to spare, whose bonuses the player lets run to the end.
    SetLevel(16, "level 16\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 3 Red Crystal\n" .. string.rep("\n. . . . . .", 6)
        .. "\n")
    PreparePlayer {level = 15}
    last = -EVERY
    Launch {width = shape[1], height = shape[2]}
    FollowStoryUntil(function()
        glance()
        return Board() and Board().waiting
    end, "the board")
    Expect(PlayBoard(), "the bot to win at " .. shape[1] .. "x" .. shape[2])
    local bonuses = 0
    WaitUntil(function()
        glance()
        if Find("EndLevelPopupWindow/Skip") and Board() and Board().state == "BonusActivation" then
            bonuses = bonuses + 1
        end
        return State().screen == "Location" or Find("EndLevelPopupWindow/Skip") and not Board()
            or Find("EndLevelPopupWindow/=" .. Localize("end_level_popup_continue_button"))
    end, "the level's result", 120)
    Expect(bonuses > 0, "Skip shown while the bonuses ran at " .. shape[1] .. "x" .. shape[2])
    Wait(2)
    glance()
    Kill()
    RemoveData("")

    -- A level lost, whose window offers another try while Calverin mourns the life that it cost.
    SetLevel(16, "level 16\nmoves 1\ncolors 25 25 25 25 0 0\ncollect 900 Red Crystal\n" .. string.rep("\n. . . . . .", 6)
        .. "\n")
    PreparePlayer {level = 15}
    last = -EVERY
    Launch {width = shape[1], height = shape[2]}
    FollowStoryUntil(function()
        glance()
        return Board() and Board().waiting
    end, "the board")
    Expect(not PlayBoard(), "the moves to run out at " .. shape[1] .. "x" .. shape[2])
    Tap("AddMovesWindow/Close")
    WaitFor("BrokenHeart")
    WaitUntil(function()
        glance()
        return State().window == "StartLevel"
    end, "the window of another try")
    Wait(2)
    glance()
    Kill()
    RemoveData("")
end

ExpectWatchedAtEachShape(SHAPES, counts, "looks at the controls")
Expect(#faults == 0, #faults .. " controls over others:\n" .. table.concat(faults, "\n"))
