-- A game killed while a window opens or closes leaves nothing alive behind it: the next game starts with as many
-- objects as one after a kill at rest, whichever window it was, with its character or without.
PrepareQuietStudy {level = 5, lives = 5, stars = 3}

--- The objects alive as soon as a game has started.
local function startAndCount()
    Start {console = true}
    return Memory().objects
end

local function isOpen(window) return #Filter(State().windows, function(name) return name == window end) > 0 end

startAndCount()
WaitForStartup()
Kill()
local atRest = startAndCount()
WaitForStartup()

local opening = {
    {"StartLevel", function() Tap("PlayButton") end},
    {"Bank", function() SubmitToConsole("OpenBankWindow") end},
    {"Notebook", function() SubmitToConsole("OpenNotebook") end},
    {"Settings", function() SubmitToConsole("OpenSettingsWindow") end},
}
for _, case in ipairs(opening) do
    local window, open = table.unpack(case)
    FollowStoryUntilIdle()
    open()
    WaitUntil(function() return isOpen(window) end, "the window " .. window .. " to begin opening")
    Expect(State().window ~= window, "the window " .. window .. " still opening")
    Kill()
    ExpectEqual(startAndCount(), atRest, "the objects after a kill while the window " .. window .. " opened")
    WaitForStartup()
end

FollowStoryUntilIdle()
Tap("PlayButton")
Tap("StartLevelWindow/Close")
Expect(isOpen("StartLevel"), "the start of a level still closing")
Kill()
ExpectEqual(startAndCount(), atRest, "the objects after a kill while the start of a level closed")
