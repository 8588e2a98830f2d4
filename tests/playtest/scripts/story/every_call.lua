-- A small chapter that makes every call of the story scripts, and a tap that walks up to an object. After each of its
-- steps the game is killed and started again: the scene that the save rebuilds is the one that live play left, with the
-- same looks, the same camera and the same stars, and the rebuild shows no dialog.
-- long

local STORY = [[
function CreateChapter(f)
    return f.Chapter(1, 1, "s01c01_title", Cast(f), {Place(f, APARTMENT), Place(f, WORKSHOP)}, {})
end

function CreateInvestigation(f)
    local missions = {}
    for num = 1, 7 do
        local action = num == 4 and f.ActionWithTimer(60, "s01c01_wait_4") or f.SimpleAction()
        missions[num] = f.Mission(num, "s01c01_mission_" .. num, {num - 1}, {action}, 1)
    end
    return f.Investigation(1, missions)
end

function CreateInteractiveEnvironment(f)
    local look = f.InteractiveAction(function()
        WalkToObject(CALVERIN, "Globe")
        Speech(CALVERIN, {{"study_globe"}})
    end)
    local never = f.InteractiveAction(function() Speech(CALVERIN, {{"study_tea_tray"}}) end, When(f, ">", 7))
    return f.InteractiveEnvironment({f.InteractiveLocation(APARTMENT, {
        f.InteractiveObject("Globe", {{look}}),
        f.InteractiveObject("TeaTray", {{never}}),
    })})
end

function PrepareLocation()
    SetupLocation(function()
        for _, uid in ipairs({TOCK, ORWEN, FITCH, PENNYWHISTLE}) do SetActive(uid, false) end
        SetTo(CALVERIN, "Talk_1")
        SetTo(RUVORA, "Entrance")
        MoveCamera("Centre", 0)
    end)
    ChangeLocation(APARTMENT)
end

function StartInvestigation()
    ShowChapterTitle()
    ShowLocationCaption("s01c01_study", "s01c01_late")
end

-- Characters and talk.
function ApplyMission1Action0()
    Parallel(function()
        Sequence(function()
            Walk(RUVORA, "Talk_2", 1.5)
            Delay(0.2)
        end)
        Sequence(function()
            SetupAnim(CALVERIN, "Think")
            ApplyAnim(CALVERIN)
        end)
    end)
    SetActive(TOCK, true)
    SetTo(TOCK, "Talk_3")
    MoveTo(TOCK, "At_Papers", 0.5)
    StartDialog()
    Say(TOCK, "Worried", "s01c01_start_1")
    Say(RUVORA, "Surprised", "s01c01_start_2", TOCK)
    EndDialog()
    ShowAnimatedEmotion(TOCK, "Idea", 0.5)
    Speech(RUVORA, {{"s01c01_idle_1"}})
    ActionCompleted()
end

-- The room, the camera and the screen.
function ApplyMission2Action0()
    ResetAnim(CALVERIN)
    Walk(CALVERIN, "At_Fireplace")
    SetState("Fireplace", "Lit")
    SetState("Papers", "Tidied")
    SetInteractive("Bookcase", false)
    SetLock("Window", true)
    SetAllInteractive(true)
    SetPlayerCharacter(RUVORA)
    CameraTo(RUVORA, 2, 1.2)
    ZoomCamera(1.1, 0.3)
    ShakeCamera(0.3, 0.1, 10)
    FadeIn(0.3)
    FadeOut(0.3)
    ActionCompleted()
end

-- Looks.
function ApplyMission3Action0()
    MoveCamera("Cage", 0.5)
    Customize("Cage")
    CleanCustomize("Table")
    CustomizableStatePlay("Cage", "Appear")
    SetCustomizableLock("Table", true)
    SetInteractive("Globe", false)
    ActionCompleted()
end

-- A wait.
function ApplyMission4Action0Start()
    Walk(RUVORA, "At_Window")
end

function ApplyMission4Action0TimeUp()
    SetState("EvidenceBoard", "Pinned")
end

function ApplyMission4Action0Completed()
    Walk(RUVORA, "Talk_4")
    ActionCompleted()
end

-- Another place, and the windows of the story.
function ApplyMission5Action0()
    SetupLocation(function()
        SetTo(CALVERIN, "Talk_1")
        SetTo(RUVORA, "Entrance")
        SetTo(TOCK, "Talk_2")
        SetState("TallClock", "Open")
        MoveCamera("Centre", 0)
    end)
    ChangeLocation(WORKSHOP)
    Play("Drummer", "March")
    SetEnd("CuckooClock", "Cuckoo")
    MoveCamera("Drummer", 0.5, 1.2, 0.3, false)
    ShowInputNameWindow()
    OfferEnableNotifications()
    ActionCompleted()
end

function ApplyMission6Action0()
    SetPlayerCharacter(CALVERIN)
    Walk(CALVERIN, "At_Lamp")
    PlayLevel()
    ActionCompleted()
end

function ApplyMission7Action0()
    Walk(RUVORA, "At_Workbench")
    ActionCompleted()
    InvestigationCompleted()
end

function ApplyMissionActionBeforeNextChapter() end
]]

--- What is shown, where it stands to a hundredth of a unit, and where two corners of the room are on the screen.
local function scene()
    local places = ScenePlaces(2)
    for _, fixed in ipairs({"Boards", "Door"}) do
        local shown = Find(fixed)
        places["camera " .. fixed] = shown and string.format("%.0f %.0f", shown.x, shown.y)
    end
    return places
end

--- Besides the story's own steps, answers the windows that the story opens.
local readStory = TapThroughStory
function TapThroughStory()
    local window = State().window
    if readStory() then return true end
    if window == "Customization" then return TryTap("CustomizationConfirmButton") end
    if window == "StartLevel" then return TryTap("StartLevelWindow/Play") end
    if window and window ~= "Notebook" then
        return TryTap("PopupCanvasView/Continue") or TryTap("PopupCanvasView/Close") or TryTap("Windows/Close")
    end
end

local function settle()
    FollowStoryUntilIdle()
    Wait(1)
end

local function saved()
    return {stars = SavedPlayer().stars, looks = Sql("SELECT locationUid, objectUid, state FROM customizable_item ORDER BY 1, 2")}
end

--- Whether two places "x y" lie within a hundredth of a unit: a camera that drifts out of the band along its border
--- comes to rest a hair apart after a move and after being put there at once.
local function near(one, other)
    local x1, y1 = one:match("^(%S+) (%S+)$")
    local x2, y2 = other:match("^(%S+) (%S+)$")
    return x1 and x2 and math.abs(x1 - x2) <= 0.011 and math.abs(y1 - y2) <= 0.011
end

--- Kills the game, starts it again without reading a line, and compares what the location shows with what it showed
--- then, or with `before`.
local function restartAndCompare(what, before)
    settle()
    local location, kept = Story().location, saved()
    before = before or scene()
    Kill()
    MoveClock(5)
    Start()
    local function quiet()
        Expect(not Find("DialogPanel") and not State().window, "no dialog or window on the restart after " .. what)
    end
    WaitUntil(function()
        quiet()
        return not TryTap("MainLaunchScreen/Play") and State().idle and FindTappable("PlayButton")
    end, "the restart after " .. what)
    for _ = 1, 60 do
        quiet()
        Step()
    end
    ExpectEqual(Story().location, location, "the location after " .. what)
    ExpectEqual(saved(), kept, "the stars and the looks after " .. what)
    ExpectEqual(Player().stars, kept.stars, "the stars shown after " .. what)
    local now = scene()
    if before.Camera and now.Camera and near(before.Camera, now.Camera) then now.Camera = before.Camera end
    ExpectPlacesKept(before, now, what)
end

local function remarked()
    return Containing(Texts(), Localize("study_globe"):sub(1, 12))[1]
end

local function startTask(number)
    FollowStoryUntil(function() return not TryTap("NotebookButton") and TryTap("NotebookWindow/ActionButton") end,
        "task " .. number)
end

local function doTask(number)
    local stars = Player().stars
    startTask(number)
    if number == 4 then
        WaitUntilGone("NotebookWindow")
        restartAndCompare("the start of the timer")
        ExpectEqual(Player().stars, stars - 1, "the stars after the start of the timer")
        MoveClock(120)
        Wait(2)
        restartAndCompare("the end of the timer")
        startTask(number)
    elseif number == 6 then
        WinLevel()
    end
    FollowStoryUntil(function() return not Filter(Story().missions, function(m) return m == number end)[1] end,
        "task " .. number .. " to be done")
end

Substitute("Streaming/Scripts/s01c01_new/script.txt", STORY)
PreparePlayer {level = 2, stars = 10}
SetInvestigation("chapter", 1)
-- The chapter begins with a level.
Launch()
WinLevel()
restartAndCompare("the start of the chapter")

-- A tap walks Calverin up to the globe, and he remarks on it; a tap is not the story, and a restart puts him back.
settle()
local story = scene()
Tap("Globe")
WaitUntil(remarked, "the remark", 20)
settle()
Expect(scene()["CalverinPlace/Calverin"] ~= story["CalverinPlace/Calverin"], "Calverin to walk to the globe")
restartAndCompare("a tap", story)

for number = 1, 7 do
    local stars = Player().stars
    doTask(number)
    if number ~= 6 then ExpectEqual(Player().stars, stars - 1, "the stars after task " .. number) end
    restartAndCompare("task " .. number)
    if number == 2 then
        -- The tea tray has nothing to offer yet, and the player's character says so.
        Tap("TeaTray")
        WaitUntil(function()
            for index = 0, 4 do
                if Containing(Texts(), Localize("lio_calverin_has_not_available_actions_" .. index))[1] then return true end
            end
        end, "a refusal", 10)
    end
    if number == 3 then
        -- The globe answers taps no more.
        Tap("Globe")
        Wait(3)
        Expect(not remarked(), "no remark on the globe")
        -- The table, which the story has locked, cannot be restyled.
        local desk = Find("Table")
        Press(desk)
        Wait(1.5)
        Expect(not Find("CustomizationArrow") and not State().window, "no choice of a look for the locked table")
        Release(desk)
    end
end
