-- At every shape from 4:3 to 32:9, the moon behind a level stands wholly on the screen, clear of the counters and
-- buttons of the top bar that a won level brings in, on which its star and coins land.

local SHAPES = {{1024, 768}, {1280, 720}, {1920, 1080}, {2520, 1080}, {3840, 1080}}
local TOP_BAR = {"LivesPanel", "CashPanel", "StarsPanel", "EnigmaPanel", "GameSettingsButton", "LocationSettingsButton"}

local faults = {}

local function describe(box)
    return string.format("%d to %d, %d to %d", box.left, box.right, box.bottom, box.top)
end

for _, shape in ipairs(SHAPES) do
    local size = string.format("%dx%d", shape[1], shape[2])
    SetLevel(16, "level 16\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 3 Red Crystal\n" .. string.rep("\n. . . . . .", 6) .. "\n")
    PreparePlayer {level = 15}
    LaunchIntoPrologueLevel {width = shape[1], height = shape[2]}
    FollowStoryUntil(function() return Board() and Board().waiting end, "the board")
    Expect(PlayBoard(), "the bot to win")
    WaitFor("EndLevelPopupWindow/=" .. Localize("end_level_popup_praise"), 120)
    Wait(2)
    Tap("EndLevelPopupWindow/Skip")
    WaitUntil(function()
        local counter = Find("StarsPanel")
        return counter and OnScreen(counter)
    end, "the top bar")
    Wait(0.5)
    Shot("moon_" .. size)
    local moon = FindDrawn("GameView/Moon")
    if not moon then
        table.insert(faults, "no moon of its own at " .. size)
    else
        if not OnScreen(moon) then
            table.insert(faults, string.format("the moon off the screen at %s: %s", size, describe(moon)))
        end
        for _, path in ipairs(TOP_BAR) do
            for _, part in ipairs(FindAll(path)) do
                if OnScreen(part) and Overlap(moon, part) then
                    table.insert(faults, string.format("the moon (%s) behind %s (%s) at %s", describe(moon), path,
                        describe(part), size))
                end
            end
        end
    end
    Kill()
    RemoveData("")
end

Expect(#faults == 0, #faults .. " faults:\n" .. table.concat(faults, "\n"))
