-- The waits that the game keeps against the clock: how a player brings each about, and how much of each is left, as the
-- game shows it.

local DAY = 24 * 3600
-- One move cannot collect what it asks, so the level is lost at once.
local LOST_AT_ONCE = "moves 1\ncolors 25 25 25 25 0 0\ncollect 900 Red Crystal\n" ..
    string.rep("\n. . . . . .", 6) .. "\n"

--- A shown text with the no-break spaces that hold a number to its unit as plain ones.
function Spaced(text) return (text:gsub("\194\160", " ")) end

-- The length of each unit that a wait is shown in, in English and in Russian.
local UNIT_SECONDS = {
    s = 1, m = 60, min = 60, h = 3600, day = DAY, days = DAY, week = 7 * DAY, weeks = 7 * DAY,
    ["с"] = 1, ["мин"] = 60, ["ч"] = 3600, ["день"] = DAY, ["дня"] = DAY, ["дней"] = DAY,
    ["неделя"] = 7 * DAY, ["недели"] = 7 * DAY, ["недель"] = 7 * DAY,
}

--- The seconds that a shown wait counts, from "05 m 00 s", "23 h 54 m", "3 min", "1 day" or "411 weeks", or the same in
--- Russian ("05 мин 00 с", "23 ч 54 мин", "1 день"): the first count with a unit, and one more right after it; nil for
--- any other text.
function ShownSeconds(text)
    if not text then return nil end
    local first, stop
    for at, count, unit, after in Spaced(text):gmatch("()(%d+) ([^%s%d%p]+)()") do
        local length = UNIT_SECONDS[unit]
        if first then return (length and at == stop + 1) and first + count * length or first end
        if length then first, stop = count * length, after end
    end
    return first
end

--- The seconds of a running timer as the casebook and the task's window show it, minutes and seconds of two digits each
--- with their units ("05 m 00 s", "05 мин 00 с"); nil for any other text, such as the hours and minutes of a wait on the
--- HUD.
function TimerSeconds(text)
    local minutes, minuteUnit, seconds, secondUnit = Spaced(text):match("^(%d%d) (%S+) (%d%d) (%S+)$")
    if not (minutes and UNIT_SECONDS[minuteUnit] == 60 and UNIT_SECONDS[secondUnit] == 1) then return nil end
    return tonumber(minutes) * 60 + tonumber(seconds)
end

--- The seconds since midnight by the present clock.
function SecondsOfDay()
    local h, m, s = SaveTime(0):match("(%d+):(%d+):(%d+)$")
    return tonumber(h) * 3600 + tonumber(m) * 60 + tonumber(s)
end

--- Moves the clock on to the next noon, whatever the runs before did with it.
function MoveClockToNoon() MoveClock((12 * 3600 - SecondsOfDay()) % DAY) end

--- Before the start: level `number` is lost at once.
function SetLevelLostAtOnce(number) SetLevel(number, "level " .. number .. "\n" .. LOST_AT_ONCE) end

--- Before the start: the player, with the keys of `player`, stands in the quiet study at level 12 with 2000 coins and a
--- star, has had today's daily bonus unless `player` says otherwise, and has a timed task of ten minutes in the
--- casebook; the next level is lost at once.
function PrepareWaitingStudy(player)
    player.level, player.cash, player.stars = 12, 2000, 1
    player.dailyBonusReceived = player.dailyBonusReceived or SaveTime(0)
    player.dailyBonusReceivedDay = player.dailyBonusReceivedDay or 1
    SetLevelLostAtOnce(13)
    PrepareQuietStudy(player, 1, 600)
end

--- From before the start to the waiting study of `player` with its timed task begun; gives the seconds left of the
--- task, as the casebook shows them, and those until the next life, by the save.
function BeginTimedTask(player)
    PrepareWaitingStudy(player)
    LaunchPastRiddle()
    StartTimedTask()
    return TaskLeft(), SecondsUntilSaved("livesRestore")
end

--- The next life, `due` seconds of real time off, comes at its moment: the player has `lives` until just before it and
--- one more once it is due, in play and in the save alike, or the run fails with `what`.
function ExpectNextLifeAt(due, lives, what)
    if due > 3 then
        StayAway(math.floor(due) - 3)
        ExpectEqual(Player().lives, lives, what .. ": the lives just before the next is due")
    end
    StayAway(5)
    ExpectEqual(Player().lives, lives + 1, what .. ": the lives once the next is due")
    ExpectSaveAgrees(what .. ", the next life")
end

--- The whole seconds from the game's clock to the moment that the save holds under `key` of the player.
function SecondsUntilSaved(key)
    local moment = Sql("SELECT value FROM player_param WHERE key = '" .. key .. "'")
    local seconds = 0
    while SaveTime(seconds) < moment do seconds = seconds + 1 end
    return seconds
end

--- The keys of a player to whom the riddle of the drink is offered once a day, its last try at `lastTry`.
function RiddlePlayer(lastTry)
    return {isEnigmaActivated = true, enigmaCurrentId = "english_drink", enigmaCompleted = '{"data":["capital"]}',
        enigmaLastTry = lastTry}
end

--- From the start of the game to the study, with its panels within reach and the card of a new task gone by, taking
--- what the story offers on the way but a riddle that may be shut, which is left unanswered so that its wait stands as
--- it was; the first riddle, which may not, is answered. Each window on the way is marked in `offered`, where given;
--- `atStart`, where given, runs as soon as the game has been started, while it loads.
function LaunchPastRiddle(offered, atStart)
    offered = offered or {}
    Start()
    if atStart then atStart() end
    WaitUntil(function()
        local window = State().window
        if window then offered[window] = true end
        if window == "EnigmaQuestion" and TryTap("EnigmaQuestionWindow/Close") then
            return false
        elseif State().idle and not window and FindTappable("LivesPanel/Counter/Area") then
            return true
        else
            TapThroughStory()
        end
    end, "the study", 180)
    LetNewTaskCardPass()
end

--- From the start of the game with the riddle of the drink due, which is answered right, to the study, its prize of
--- unlimited lives collected.
function WinRiddleAtStart()
    Start()
    FollowStoryUntil(function() return State().window == "EnigmaQuestion" end, "the riddle at the start", 120)
    Tap("EnigmaQuestionWindow/=" .. Localize("enigma_english_drink_an_1"))
    WaitForWindow("EnigmaPrize")
    Tap("EnigmaPrizeWindow/Collect")
    WaitUntilGone("EnigmaPrizeWindow")
    FollowStoryUntil(function() return State().idle and FindTappable("LivesPanel/Counter/Area") end, "the study")
end

--- From the study to the board of the next level, past the card of a booster that it unlocks.
function StartLevelFromStudy()
    Tap("PlayButton")
    WaitUntil(function() return TryTap("BoosterUnlockedWindow/Continue") or FindTappable("StartLevelWindow/Play") end,
        "the start window")
    Tap("StartLevelWindow/Play")
    WaitForBoard()
end

--- Plays the level on the board, which is lost at once, turns down more moves and another try, and follows the story
--- until it pauses.
function LoseLevel()
    Expect(not PlayBoard(), "the moves to run out")
    Tap("AddMovesWindow/Close")
    WaitForWindow("StartLevel")
    Tap("StartLevelWindow/Close")
    WaitUntilGone("StartLevelWindow")
    FollowStoryUntilIdle()
end

--- From the study, starts the casebook's timed task.
function StartTimedTask()
    Tap("NotebookButton")
    Tap("NotebookWindow/ActionButton")
    WaitUntilGone("NotebookWindow")
    FollowStoryUntilIdle()
end

--- The seconds left of the running task, as the casebook shows them; 0 once its timer is done, and nil where the
--- casebook shows neither. Only the casebook's own labels count: the lives panel shows its wait in the same form.
function TaskLeft()
    Tap("NotebookButton")
    WaitForWindow("Notebook")
    Wait(0.5)
    local left
    for _, label in ipairs(FindAll("NotebookWindow/=")) do
        local text = label.text
        if text == Localize("mission_action_complete_btn_name") then left = 0 end
        left = left or TimerSeconds(text)
    end
    Tap("NotebookWindow/Close")
    WaitUntil(function() return not State().window end, "the casebook to close")
    return left
end

--- The riddle's wait; 0 once it is offered. Its panel shows the hour that has begun, "24 h" from 23 to 24 hours, and
--- an hour more for a whole number of them: this is the least that it stands for.
function RiddleWait()
    local panel = Find("EnigmaPanel")
    Expect(panel, "the riddle's panel")
    if panel.text == "" then return 0 end
    local shown, unit = ShownSeconds(panel.text), Spaced(panel.text):match("^%d+ (%S+)$")
    return (unit and UNIT_SECONDS[unit] == 3600) and shown - 3600 or shown
end

--- From the study, buys unlimited lives in the window of the lives, and closes it.
function BuyUnlimitedLives()
    Tap("LivesPanel/Counter/Area")
    WaitForWindow("Lives")
    Tap("LivesWindow/BuyUnlimited")
    WaitForWindow("PurchaseComplete")
    Tap("PurchaseCompleteWindow/Accept")
    WaitForWindow("Lives")
    Tap("LivesWindow/Close")
    WaitUntilGone("LivesWindow")
end

--- The seconds of unlimited lives left in play, which the save must count the same, to two seconds, or the run fails
--- with `what`; 0 once they are over.
function UnlimitedLeft(what)
    local player, saved = Player(), SavedPlayer()
    Expect(player.unlimitedLives == saved.unlimitedLives and math.abs(saved.unlimitedLeft - player.unlimitedLeft) <= 2,
        (what and what .. ": " or "") .. "the save's unlimited lives, " .. Show(saved.unlimitedLeft) ..
        " s, as in play, " .. player.unlimitedLeft .. " s")
    return player.unlimitedLives and player.unlimitedLeft or 0
end

--- The seconds to the phone's notification with an id from `lo` to below `hi`, nil where it holds none.
function NotificationIn(lo, hi)
    for each, left in pairs(ScheduledNotifications()) do
        each = tonumber(each)
        if each >= lo and each < hi then return left end
    end
    return nil
end
