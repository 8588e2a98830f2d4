-- The ways through the game that many scripts take.

--- Makes the save of a player who was last here an hour ago and has seen the intro and the tutorials. Takes further keys of `player_param`.
function PreparePlayer(values)
    CreateProfile(-3600)
    SetPlayer("introShowed", true)
    SetPlayer("isNewPrologue", true)
    for key, value in pairs(values or {}) do SetPlayer(key, value) end
    CompleteTutorialsExcept()
end

function WaitForStartup() WaitUntil(function() return State().application ~= "Starting" end, "the end of start-up") end

--- From the start of the game to its launch screen, the end of start-up and the screen's button within reach, before
--- the button is tapped and the story offers what is due.
function StartToLaunchScreen()
    Start()
    WaitForStartup()
    WaitFor("MainLaunchScreen/Play")
end

--- What the save holds under `key` of the player, as `Sql` gives it.
function SavedParam(key) return Sql("SELECT value FROM player_param WHERE key = '" .. key .. "'") end

--- Whether the popup shows the riddle's introduction, and may be tapped away.
local function riddleIntroShown()
    local hint = Find("TutorialPopup/Hint/Text")
    return hint and hint.text == Localize("enigma_intro_window_text") and Find("TutorialPopup/Next")
end

--- The answer, by its number in the riddle's texts, that `AnswerRiddle` gives to each riddle: the first is the right one.
local RIDDLE_ANSWERS = {
    capital = 4, english_drink = 1, road_snack = 1, home_address = 1, qween = 2, hat = 1, orwen_job = 4,
    dangerous_street = 1, her_majesty_subjects = 2, foot_soldiers = 4, patron_saint = 4,
}

--- Gives each riddle the same answer, so that whether it is right, and with it the prize, hangs neither on where the
--- shuffle put the answers nor on the language of their texts. Tells whether it tapped.
function AnswerRiddle()
    local shown = {}
    for number = 1, 4 do
        local answer = FindTappable("EnigmaQuestionWindow/Answer" .. number)
        if answer then shown[answer.text] = true end
    end
    for id, number in pairs(RIDDLE_ANSWERS) do
        local text = Localize("enigma_" .. id .. "_an_" .. number)
        if shown[text] and shown[Localize("enigma_" .. id .. "_an_1")] then
            return TryTap("EnigmaQuestionWindow/=" .. text)
        end
    end
    return false
end

--- Does one thing that the story waits for: launches the game, turns a page, ends a line, names the assistant, collects the
--- day's parcel or the reward of a case, answers the riddle.
function TapThroughStory()
    local window = State().window
    return TryTap("MainLaunchScreen/Play") or TryTap("Preloaders/Launch") or TryTap("Preloaders/Next")
        or TryTap("DialogPanel/SkipLine") or (window == "InputMouseName" and TryTap("Windows/Ok"))
        or (window == "DailyBonus" and TryTap("DailyBonusWindow/Collect"))
        or (window == "InvestigationReward" and TryTap("InvestigationRewardWindow/Collect"))
        or (riddleIntroShown() and TryTap("TutorialPopup/Shade/SkipArea"))
        or (window == "EnigmaQuestion" and AnswerRiddle())
        or (window == "EnigmaPrize" and TryTap("EnigmaPrizeWindow/Collect"))
end

--- Reads on until the condition holds.
function FollowStoryUntil(condition, what, timeout)
    WaitUntil(function()
        if condition() then return true end
        TapThroughStory()
    end, what, timeout or 180)
end

--- From the start of the game to the moment when the player is in the story.
function Launch(options)
    Start(options)
    FollowStoryUntil(function() return State().application == "Working" or State().window end, "the launch")
end

function FollowStoryUntilIdle() FollowStoryUntil(function() return State().idle and FindTappable("PlayButton") end, "the story to pause") end

--- From the start of the game to the prologue's level, which a player who has not finished it is led into first.
function LaunchIntoPrologueLevel(options)
    Launch(options)
    FollowStoryUntil(function() return State().screen == "Game" end, "the prologue's level")
end

--- Leaves a level before its first move, which costs nothing, and waits in the story until the hint of the new task,
--- which lies over the windows, has gone.
function LeaveLevelForStudy()
    Tap("GameSettingsButton")
    Tap("GameSettingsPanel/Strip/Exit")
    FollowStoryUntilIdle()
    WaitUntilGone("NewMissionHint")
end

--- The bot wins the level that is starting, and the player goes back to the location.
function WinLevel()
    FollowStoryUntil(function() return Board() and Board().waiting end, "the board")
    Expect(PlayBoard(), "the bot to win")
    WaitUntil(function() return not TryTap("EndLevelPopupWindow/Skip") and State().screen == "Location" end, "the location", 120)
end

--- From the location.
function StartNextLevel()
    FollowStoryUntil(function() return not TryTap("NotebookWindow/Close") and TryTap("PlayButton") end, "the play button")
    Tap("StartLevelWindow/Play")
end

--- Does the first task in the casebook, which after a win may open by itself. A window that opens after the level may cover
--- the casebook before the tap has reached the task, so this goes on until the task is done.
function DoMission()
    local mission = WaitUntil(function() return Story().missions[1] end, "a task to do")
    FollowStoryUntil(function()
        if #Filter(Story().missions, function(other) return other == mission end) == 0 then return true end
        if not TryTap("NotebookButton") then TryTap("NotebookWindow/ActionButton") end
    end, "task " .. mission)
    WaitUntilGone("NotebookWindow")
end

--- The player model and the save agree on all that both hold. The save may be a few frames behind. While lives are
--- unlimited the model counts them full, and the save keeps the count that they will go back to. Lives that came back
--- by the clock are counted by the model at once, and by the save only when the game next writes or loads them.
function ExpectSaveAgrees(what)
    local fields = {"level", "coins", "stars", "lives", "unlimitedLives", "boosters"}
    local function pick(player, saved)
        local picked = {}
        for _, field in ipairs(fields) do picked[field] = player[field] end
        if player.unlimitedLives or saved.lifeDue and Player().lives > saved.lives then picked.lives = nil end
        return picked
    end
    local agrees = function()
        local saved = SavedPlayer()
        return Show(pick(Player(), saved)) == Show(pick(saved, saved))
    end
    for _ = 1, 60 do
        if agrees() then return end
        Step()
    end
    local saved = SavedPlayer()
    error("the save disagrees with the player " .. (what or "") .. ": " .. Show(pick(saved, saved)) .. ", not "
        .. Show(pick(Player(), saved)), 2)
end

--- What comes and goes on a location by itself: remarks, emotions, the side that a character shows, which its idle
--- life turns, and what a timer's marker counts.
local function isPassing(path)
    return path:find("Cloud") or path:find("Emotion") or path:find("^%a+Place/%a+/")
        or path:find("^mission_action_%d+_%d+/")
end

--- Where each active object of the location stands, by its path, to `decimals` places of a world unit; left out are
--- the objects whose path `passing` holds true for, by default those that come and go by themselves.
function ScenePlaces(decimals, passing)
    passing = passing or isPassing
    local format = string.format("%%.%df %%.%df", decimals, decimals)
    local places = {}
    for _, object in ipairs(SceneObjects()) do
        if not passing(object.path) then places[object.path] = string.format(format, object.x, object.y) end
    end
    return places
end

--- Fails, with a picture, where `after` places a thing otherwise than `before` does: `what` is not rebuilt.
function ExpectPlacesKept(before, after, what)
    local changed = Differences(before, after)
    if #changed > 0 then
        Shot("changed")
        error(what .. " is not rebuilt: " .. table.concat(changed, "; ", 1, math.min(#changed, 6)), 2)
    end
end

--- Whether `text` names `place`: a point, a comma, a colon or a space at its end stands for the end of the path, which
--- the sentence goes on after as the language has it, in English with one mark and in Russian often with another.
local function namesPlace(text, place)
    local path, ended = place:match("^(.-)([%.,:;%s]?)$")
    local from, to = text:find(path, 1, true)
    while from do
        local rest = text:sub(to + 1)
        if ended == "" or rest:match("^%s") or rest:match("^[%.,;:!?]?$") or rest:match("^[%.,;:!?][^%w_/%-]") then
            return true
        end
        from, to = text:find(path, to + 1, true)
    end
    return false
end

--- Waits for the alert of a fault on this device at the start, which says what is wrong in the words of `key` and where,
--- `place`, and nothing of a restart, which could not mend it; gives its OK. `state`, of the application, is "Starting"
--- unless given, for a fault met in play.
function ExpectFileTrouble(key, place, what, state)
    local confirm = WaitUntil(function() return FindTappable("UIAlertWindow/Ok") end, "an alert " .. what)
    local text = Text("UIAlertWindow")
    Expect(text:find(Localize("device_error_title"), 1, true), "the title of the alert " .. what)
    Expect(text:find(Localize(key):match("^[^{]*"), 1, true), "the words of the alert " .. what)
    Expect(namesPlace(text, place), "the place in the alert " .. what)
    Expect(not text:find(Localize("startup_failed_error_message"), 1, true), "no word of a restart " .. what)
    ExpectEqual(State().application, state or "Starting", "the state " .. what)
    return confirm
end

--- From before the start to the problem report's window over a level of the quiet study, opened from the level's
--- settings panel, with `text` typed as its description and not yet sent.
function OpenProblemReport(text)
    PrepareQuietStudy({level = 5, lives = 5}, 1)
    LaunchIntoStudy()
    StartNextLevel()
    WaitForBoard()
    Tap("GameHud/GameSettingsButton")
    Tap("GameSettingsPanel/Strip/Report")
    WaitForWindow("BugReporting")
    Tap("BugReportingWindow/Description")
    Type(text)
end

--- The problem reports filed in the data folder whose summary holds `text`: the files themselves, since the journal of
--- the reports stops for good at a disk that took no more.
function FiledReports(text)
    return #Filter(DataFiles(), function(file)
        return file:match("^Services/Reports/%d+/report%.json$") and (ReadData(file) or ""):find(text, 1, true)
    end)
end
