-- After every step of every task of the three chapters the game is killed and started again, and the scene that it
-- rebuilds from the save is the one that the story had left, with no line said again and no star spent twice.
-- long

--- Objects that come and go by themselves: remarks, emotions, the timers' markers, and the side that a character shows,
--- which follows whom it last spoke to.
local function isPassing(path)
    return path:find("Cloud") or path:find("Emotion") or path:find("^mission_action_%d+_%d+/") or path:match("/%a+_%a%a?$")
end

--- Where everything stands, to a hundredth of a unit.
local function scene() return ScenePlaces(2, isPassing) end

local restarting

--- Besides the story's own steps, answers the windows that the story and the riddle open on the way.
local readStory = TapThroughStory
function TapThroughStory()
    if restarting then Expect(not Find("DialogPanel"), "no dialog on the restart after " .. restarting) end
    local window, hint = State().window, Find("TutorialPopup/Hint/Text")
    if readStory() then return true end
    if hint and hint.text == Localize("enigma_intro_window_text") then return TryTap("TutorialPopup/Shade/SkipArea") end
    if window == "Customization" then return TryTap("CustomizationConfirmButton") end
    if window == "EnigmaQuestion" then return AnswerRiddle() end
    if window and window ~= "Notebook" then
        return TryTap("PopupCanvasView/Continue") or TryTap("PopupCanvasView/Collect") or TryTap("PopupCanvasView/Close")
    end
end

local function settle()
    FollowStoryUntilIdle()
    Wait(1)
end

local restarts = 0
--- Kills the game, starts it again, and compares what the location shows.
local function restartAndCompare(what)
    settle()
    local before, location, stars = scene(), Story().location, SavedPlayer().stars
    Kill()
    MoveClock(5)
    restarting = what
    Launch()
    settle()
    restarting = nil
    restarts = restarts + 1
    ExpectEqual(Story().location, location, "the location after " .. what)
    ExpectEqual({SavedPlayer().stars, Player().stars}, {stars, stars}, "the stars after " .. what)
    ExpectPlacesKept(before, scene(), what)
end

local function hasTimer()
    for _, object in ipairs(SceneObjects()) do
        if object.path:find("^mission_action_%d+_%d+/") then return true end
    end
end

--- Starts the first task in the notebook, and waits until its step has played.
local function startTask()
    FollowStoryUntil(function() return not TryTap("NotebookButton") and TryTap("NotebookWindow/ActionButton") end, "a task")
    WaitUntil(function() return State().window ~= "Notebook" end, "the task to begin")
    if State().window == "ActionTimerComplete" then TryTap("PopupCanvasView/Close") end
end

PreparePlayer {stars = 60}
Launch()
WinLevel()
while Story().chapter < 2 or Story().progress < 100 do
    local chapter, missions = Story().chapter, Story().missions
    startTask()
    settle()
    if Story().chapter ~= chapter then
        restartAndCompare("the start of chapter " .. Story().chapter)
    elseif hasTimer() then
        restartAndCompare("the start of a timer in chapter " .. chapter)
        MoveClock(600)
        Wait(2)
        restartAndCompare("a timer that ran out in chapter " .. chapter)
        startTask()
        restartAndCompare("a finished timer in chapter " .. chapter)
    else
        restartAndCompare("a task of chapter " .. chapter .. " from " .. Show(missions))
    end
end
Expect(restarts > 20, "a restart after every task")
