-- The first chapter, with the clock put back and forward between its tasks, as a player's phone may have it corrected
-- or moved to skip a wait. After each task the game is started again, and the place, the scene and the looks that
-- the save rebuilds are those that play left, in the order in which the tasks were done, whatever their dates say.
-- long

local HOUR = 3600

--- Besides the story's own steps, answers the windows that the story opens, keeping each look that it offers.
local readStory = TapThroughStory
function TapThroughStory()
    local window = State().window
    if readStory() then return true end
    if window == "Customization" then return TryTap("CustomizationConfirmButton") end
    if window and window ~= "Notebook" then
        return TryTap("PopupCanvasView/Continue") or TryTap("PopupCanvasView/Close") or TryTap("Windows/Close")
    end
end

local function looks() return Sql("SELECT locationUid, objectUid, state FROM customizable_item ORDER BY 1, 2") end

local function settle()
    FollowStoryUntilIdle()
    Wait(1)
end

--- Kills the game, starts it again `away` seconds later (5), with the clock moved by `moved`, and compares the place,
--- the scene and the looks with those that play left.
local function restartAndCompare(what, away, moved)
    settle()
    local location, before, kept, stars = Story().location, ScenePlaces(1), looks(), SavedPlayer().stars
    Kill()
    PassTime(away or 5)
    MoveClock(moved or 0)
    Start()
    -- The day's parcel and the riddle may come first, and the riddle's prize may be stars.
    WaitUntil(function()
        Expect(not Find("DialogPanel"), "no dialog on the restart after " .. what)
        return not TapThroughStory() and State().idle and not State().window and FindTappable("PlayButton")
    end, "the restart after " .. what)
    Wait(1)
    ExpectEqual(Story().location, location, "the place after " .. what)
    ExpectEqual(looks(), kept, "the looks after " .. what)
    Expect(Player().stars >= stars and Player().stars == SavedPlayer().stars, "the stars after " .. what)
    ExpectPlacesKept(before, ScenePlaces(1), what)
end

local function isAvailable(number) return Filter(Story().missions, function(m) return m == number end)[1] end

local function startTask(number)
    WaitUntil(function() return isAvailable(number) end, "task " .. number)
    FollowStoryUntil(function() return not TryTap("NotebookButton") and TryTap("NotebookWindow/ActionButton") end,
        "the start of task " .. number)
    WaitUntilGone("NotebookWindow")
end

local function finishTask(number)
    FollowStoryUntil(function() return not isAvailable(number) end, "task " .. number .. " to be done")
end

PreparePlayer {level = 5, lives = 5, stars = 30}
BeginChapterOne()
Launch()
settle()

-- Two tasks, the second with the clock run fast, then the clock put back and the third, which takes the story to the
-- workshop. The order of the dates was once the order of the restore, which then failed for good.
startTask(1)
finishTask(1)
MoveClock(2 * HOUR)
startTask(2)
finishTask(2)
MoveClock(-5 * HOUR)
startTask(3)
finishTask(3)
restartAndCompare("the move to the workshop after the clock was put back")
ExpectEqual(Story().location, "0001_TockWorkshop", "the place of the story")
Shot("workshop")
restartAndCompare("a day with the clock right", 24 * HOUR)

-- A timer started with the clock put back ends while the game is away an hour and the clock is put right; its task is
-- done with the clock put back again, and changes a look.
MoveClock(-HOUR)
startTask(4)
restartAndCompare("the start of a timer with the clock put back", HOUR, HOUR)
startTask(4)
MoveClock(-2 * HOUR)
finishTask(4)
restartAndCompare("a timed task done after the clock was put back")

-- A look chosen and the way back to the study with the clock run fast, which is put right while the game is away.
MoveClock(24 * HOUR)
startTask(5)
finishTask(5)
restartAndCompare("the way back to the study with the clock run fast", 5, -24 * HOUR)
ExpectEqual(Story().location, "0000_CalverinApartment", "the place of the story")
startTask(6)
finishTask(6)

-- A timer that chooses a look as it starts, ended while the game is in the background; its task is done, the clock is
-- put back, and the last task closes the case.
startTask(7)
settle()
StayAway(121)
Wait(2)
startTask(7)
finishTask(7)
MoveClock(-6 * HOUR)
restartAndCompare("a timer ended while the game was away, then the clock put back")
startTask(8)
finishTask(8)
restartAndCompare("the case closed with the clock put back")
ExpectEqual(Story().progress, 100, "every task done")
Shot("closed")
