-- Every command of the developer console, on the real game; those that change the game are checked for their effect.
local function saved(key) return Sql("SELECT value FROM player_param WHERE key = '" .. key .. "'") end
local function savedNumber(key) return tonumber(saved(key)) end
--- A saved date, within a second of that many seconds from now.
local function ExpectSavedTime(key, seconds)
    local value = saved(key)
    Expect(value == SaveTime(seconds) or value == SaveTime(seconds - 1), key .. " " .. value .. " to be " .. SaveTime(seconds))
end

SetBoosters("Hammer", 2)
SetLevel(1, "level 1\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 900 Red Crystal\n" .. string.rep("\n. . . . . . .", 7) .. "\n")
SetLevel(2, "level 2\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 900 Red Crystal\n" .. string.rep("\n. . . . . . .", 7) .. "\n")
LaunchWithConsole {cash = 500, stars = 10, lives = 3, notifyEnabled = true, dailyBonusReceived = SaveTime(0)}

-- The parser: one clear line, and nothing done.
ExpectConsoleError("NoSuchCommand 1", "Unknown command: NoSuchCommand")
ExpectConsoleError("AddCash many", "Bad arguments. Usage: AddCash <int>")
ExpectConsoleError("AddBooster Spoon 1", "Bad arguments. Usage: AddBooster <")
ExpectEqual(Player().coins, 500, "the coins after bad lines")

-- The application.
Console("SetTimeScale 2")
ExpectEqual(State().timeScale, 2, "the time scale")
Console("SetTimeScale 1")
ExpectEqual(State().timeScale, 1, "the time scale set back")
ExpectConsole("AutoPoolableStats", "Current build configuration does not support auto poolable pool stats")
local fetches = #Events("remote_settings", "fetched")
Console("ReloadRemoteSettings")
ExpectEqual(#Events("remote_settings", "fetched"), fetches + 1, "the fetches of the remote settings")
ExpectConsole("ShowPerformanceType", "Performance device type\nHighEndDevice: ")
ExpectConsole("SleepTimeout -5", "Set sleep timeout: -1 s")
ExpectConsole("SleepTimeout 0", "Set sleep timeout: -2 s")
ExpectConsoleError("LogError", "Тест отправки отчета об ошибке без скриншота.")
ExpectConsole("Performance", "Device performance: ")
ExpectConsole("ResourceVariant", "Current resource variant: X")
ExpectConsole("DiagonalInches", "Diagonal size: ")
ExpectConsole("HandheldDeviceType", "Handheld device type: ")
ExpectConsoleError("InvokeException", "Test exception")

ExpectConsole("SaveDb", "Db copied to: ")
Expect(Containing(DataFiles(), "sdcard/calverin.sqlite")[1], "a copy of the save in the folder sdcard")

-- The player: the model and the save change together.
ExpectConsole("AddStars 5", "AddStars 5")
ExpectEqual({Player().stars, savedNumber("stars")}, {15, 15}, "the stars after AddStars")
Console("SpendStars 20")
ExpectEqual({Player().stars, savedNumber("stars")}, {0, 0}, "the stars after spending more than there are")
ExpectConsole("AddCash 25", "Cash: 525")
ExpectEqual(savedNumber("cash"), 525, "the saved coins")
ExpectConsole("SpendCash 600", "Cash: 0")
ExpectEqual(savedNumber("cash"), 0, "the saved coins after spending more than there are")
Console("AddCash 300")

ExpectConsole("SpendLives 1", "Lives: ")
local lives = Player().lives
ExpectEqual(savedNumber("lives"), lives, "the saved lives")
ExpectConsole("AddLives 1", "Lives: " .. (lives + 1))
ExpectEqual(savedNumber("lives"), lives + 1, "the saved lives after AddLives")
ExpectConsole("SpendLives 9", "Lives: 0")
ExpectEqual(savedNumber("lives"), 0, "the saved lives after spending more than there are")
Console("SetRestoreLives 30")
ExpectSavedTime("livesRestore", 30)
Console("SetUnlimitedLives 3600")
ExpectSavedTime("infLives", 3600)
ExpectEqual(savedNumber("lives"), 5, "the saved lives with unlimited lives")

ExpectConsole("AddBooster Hammer 3", "Player has 5 boosters <Hammer>")
ExpectEqual(SavedBoosters("Hammer"), 5, "the saved hammers")
ExpectConsole("SpendBooster Hammer 2", "Player has 3 boosters <Hammer>")
ExpectEqual(SavedBoosters("Hammer"), 3, "the saved hammers after spending")
ExpectConsoleError("AddBooster Rainbow 1", "Booster Rainbow not found")
-- A count goes up to the largest that it holds and not past it: a change that would pass it is refused, and neither
-- the model nor the save changes.
Console("AddStars 2147483647")
for _, line in ipairs {"AddStars 1", "AddCash 2147483647", "AddLives 2147483647", "AddBooster Hammer 2147483647"} do
    ExpectConsoleError(line, "would pass 2147483647")
end
ExpectEqual({Player().stars, savedNumber("stars"), Player().coins, savedNumber("cash"), Player().lives,
    savedNumber("lives"), SavedBoosters("Hammer")}, {2147483647, 2147483647, 300, 300, 5, 5, 3},
    "the counts after changes past the largest")
-- The top bar counts up to the largest count too, and shows it as it is.
Wait(2)
ExpectEqual(Text("StarsPanel/Counter/Value"), "2147483647", "the stars shown at the largest count")
Console("SpendStars 2147483647")

Console("SetNextLevel 8")
ExpectEqual({Player().level, savedNumber("level")}, {7, 7}, "the level before level 8")

Console("SetEnigmaTimer 0")
ExpectSavedTime("enigmaLastTry", -24 * 3600)

-- The preloaders: each show is undone by its hide, and by nothing else.
local function ExpectPreloader(show, hide, preloader)
    Console(show)
    WaitFor("Preloaders/" .. preloader)
    Expect(State().preloader, show .. " to show a preloader")
    Console(hide)
    WaitUntilGone("Preloaders/" .. preloader)
end
ExpectPreloader("ShowPreloader", "HidePreloader", "LocationChangePreloader")
ExpectPreloader("ShowMainPreloader", "HideMainPreloader", "MainPreloader")
ExpectPreloader("ShowMainPreloaderTemp", "HideMainPreloaderTemp", "MainPreloaderTemp")
ExpectPreloader("ShowBlackPreloader true", "HideBlackPreloader", "BlackPreloader")
ExpectPreloader("ShowLevelPreloader StartLevel", "HideLevelPreloader", "LevelPreloader")
ExpectPreloader("ShowGameTitlePreloader false 1", "HideGameTitlePreloader", "GameTitlePreloader")
-- While another preloader is up, the level preloader is hidden once and then shown.
Console("ShowMainPreloader")
ExpectPreloader("ShowLevelPreloader RestartLevel", "HideLevelPreloader", "LevelPreloader")
Console("HideMainPreloader")
-- A second title preloader lets the first one end.
Console("ShowGameTitlePreloader false 1")
Console("ShowGameTitlePreloader true 1")
WaitFor("Preloaders/GameTitlePreloader")
Console("HideGameTitlePreloader")
WaitUntil(function() return not State().preloader end, "the preloaders to go")

-- The location screen.
local HUD = "LocationHud/NotebookElement/NotebookButton"
Console("HideLocationScreenTopElements")
Console("HideLocationScreenBottomElements")
WaitUntilGone(HUD)
WaitUntilGone("LocationHud/SettingsElement/LocationSettingsButton")
Console("ShowLocationScreenTopElements false")
Console("ShowLocationScreenBottomElements false")
WaitFor(HUD)
WaitFor("LocationHud/SettingsElement/LocationSettingsButton")
Console("ShowLocationTimeLabel \"Baker Row\" \"Half past nine\"")
WaitFor("=Half past nine")
WaitFor("=Baker Row")
WaitUntilGone("=Baker Row", 10)
Console("ShowChapterTitle 2 3 \"The Case of the Copper Kettle\"")
WaitFor("=The Case of the Copper Kettle")
WaitUntilGone("=The Case of the Copper Kettle", 10)
WaitFor(HUD)
Console("PlayActionHint OpenNotebook")
Console("StopActionHint")
ExpectConsoleError("PlayActionHint None", "Unsupported hint type <None>")
Console("ShowKitOfMovesExtendedProducts")

-- Input, blocked and let go.
Console("DisableLocationInput")
Console("DisableEventSystemInput")
ExpectEqual({State().locationInput, State().eventInput}, {false, false}, "the input after the blocks")
Console("EnableLocationInput")
Console("EnableEventSystemInput")
ExpectEqual({State().locationInput, State().eventInput}, {true, true}, "the input after the releases")

-- The windows, each closed again by CloseWindows.
local function ExpectWindow(line, window)
    Console(line)
    WaitForWindow(window)
    ExpectConsole("CloseWindows", "Close ")
    WaitUntil(function() return #State().windows == 0 end, "the windows to close after " .. line)
end
ExpectWindow("OpenBankWindow", "Bank")
ExpectWindow("OpenLivesWindow", "Lives")
ExpectWindow("OpenNotebook", "Notebook")
ExpectWindow("OpenInputNameWindow", "InputMouseName")
ExpectWindow("OpenSettingsWindow", "Settings")
ExpectWindow("OpenEnableNotifyWindow", "EnableNotify")
-- The pack has no picture for this chapter's newspaper, so its window cannot open.
ExpectConsoleError("OpenNewspaperWindow", "task=ShowNewspaperWindowTask")
ExpectWindow("OpenStarsPopupWindow", "StarsPopup")
ExpectWindow("OpenNotEnoughStarsWindow", "NotEnoughStars")
ExpectWindow("OpenRateAppWindow", "RateApp")
ExpectWindow("OpenBoosterUnlocked", "BoosterUnlocked")
-- This one closes by itself once it has played.
Console("OpenTwoWeeksBeforeWindow false")
WaitUntil(function() return State().windows[1] == "TwoWeeksBefore" end, "the window TwoWeeksBefore")
WaitUntil(function() return #State().windows == 0 end, "the window TwoWeeksBefore to close", 60)
ExpectConsoleError("OpenExitLevelWindow", "Available only when playing a level")
ExpectConsoleError("OpenAddMovesWindow 1", "Goals for window not found.")
-- Nor has it the picture of the timer window: the command reaches the window's task, which says so.
ExpectConsoleError("OpenActionWithTimerWindow 0", "task=ShowActionWithTimerCompleteWindowTask")
ExpectConsoleError("OpenActionWithTimerWindow 2", "Mission with num <2> is not available")
ExpectConsoleError("OpenActionWithTimerWindow 7", "Mission with such num is not found")
ExpectConsole("CloseWindows", "")

-- The story: a started timer is set to half a minute.
local function timerSeconds()
    Console("OpenNotebook")
    WaitForWindow("Notebook")
    local seconds
    for _, text in ipairs(Texts()) do seconds = seconds or TimerSeconds(text) end
    Console("CloseWindows")
    WaitUntil(function() return #State().windows == 0 end, "the notebook to close")
    return seconds
end
local function halfMinute(seconds) return seconds and seconds >= 20 and seconds <= 39 end
Console("AddStars 5")
Tap("NotebookButton")
Tap("NotebookWindow/ActionButton")
WaitUntilGone("NotebookWindow")
ExpectEqual(timerSeconds(), 600, "the timer at its start")
Console("SetMissionTimer 30 0")
Expect(halfMinute(timerSeconds()), "the timer to show half a minute")
ExpectConsoleError("SetMissionTimer 30 1", "Unavailable index 1: there are only 1 missions.")
ExpectConsoleError("SetMissionTimer 900 0", "The timer holds from 0 to 600 seconds, not 900.")
ExpectConsoleError("SetMissionTimer -5 0", "The timer holds from 0 to 600 seconds, not -5.")
Expect(halfMinute(timerSeconds()), "the timer to keep its half minute")

-- The location.
Console("SetCustomState Armchair 3 false")
WaitFor("Armchair/Variant3")
ExpectConsoleError("SetCustomState Nothing 1 false", "SetCustomState failed")
Console("Customize Armchair")
WaitForWindow("Customization")
Console("CloseWindows")
WaitUntil(function() return #State().windows == 0 end, "the customization to close")
ExpectConsoleError("Customize Nothing", "Customizable object with name Nothing not found")
Console("Interact Globe")
WaitFor("=" .. Localize("study_globe"):sub(1, 12))
ExpectConsole("Interact Nothing", "Element Nothing not found or not interactive")

-- The scripts.
Console("CallFromScript HideGlobe")
WaitUntilGone("Globe")
ExpectConsole("Run 'Show(\"Globe\")'", "Code:\nShow(\"Globe\")\n")
WaitFor("Globe")
ExpectConsole("Run 'a = 1' 'b = 2'", "Code:\na = 1\nb = 2\n")
ExpectConsoleError("CallFromScript NoSuchFunction", "CallFromScript failed")
ExpectConsoleError("Run 'TmpAction(5)'", "domain=unknown, code=1, description=Unknown id for debug action")
ExpectConsoleError("Run 'x = (1'", "domain=Tolvo.Calverin.EmbeddedScript, code=1, description=Syntax error: ")
ExpectConsoleError("Run 'Missing()'", "domain=Tolvo.Calverin.EmbeddedScript, code=0, description=Unhandled error:\n")

-- The notifications and the social network.
local notifications = Console("ShowActiveNotifications")
local id = tonumber(notifications:match("Active notification ids: (%d+) "))
Expect(id, "a notification to be scheduled")
Console("SetNotificationTime " .. id .. " 3")
local scheduled = Filter(Events("notifications", "scheduled"), function(record) return record.id == id end)
ExpectEqual(scheduled[#scheduled].due - scheduled[#scheduled].time, 10000, "the delay of the notification")
ExpectConsoleError("FbGetFriends", "Require FB Login first")
Console("FbInit")
Console("FbLogIn")
Wait(1)
ExpectConsole("FbGetFriends", "Get friends result: ")
Console("FbLogOut")
ExpectEqual(Map(Journal("social_login"), function(record) return record.event end), {"activated", "activated", "loggedIn", "loggedOut"}, "the logins")
Console("PlayIntro En")
WaitFor("VideoCover")
WaitUntilGone("VideoCover", 120)

-- A level.
ExpectConsole("Pause", "Gameplay not found!")
Console("SetNextLevel 1")
StartNextLevel()
WaitForBoard()
Console("Pause")
Expect(Board().paused, "the board to pause")
ExpectConsole("IsPaused", "Gameplay.isPaused True")
Console("Resume")
Expect(not Board().paused, "the board to go on")
ExpectConsole("IsPaused", "Gameplay.isPaused False")
local moves = Board().moves
Console("AddBonusMoves 3")
WaitUntil(function() return Board().moves == moves + 3 end, "three more moves")
ExpectConsole("AddBonusMoves -1", "Invalid arguments")
-- Nor as many as would carry the level's moves past the largest count.
ExpectConsole("AddBonusMoves 2147483647", "Invalid arguments")
Step(2)
ExpectEqual(Board().moves, moves + 3, "the moves after adding more than a count holds")
ExpectConsoleError("AddBonusMoves 0", "count should be positive")
ExpectConsole("AddBonus [1, 0, 2]", "Invalid argument at 1")
-- Each bonus puts its combo on the board.
local function combos() return select(2, BoardText():gsub("[|%-*@]", "")) end
local before = combos()
Console("AddBonus 1")
WaitUntil(function() return combos() == before + 1 end, "a line combo")
Console("AddBonus [2, 3]")
WaitUntil(function() return combos() == before + 3 end, "a bomb and a rainbow")
Console("AllowFreeSwap true")
Console("UpdateField")
Console("LightningFlyTime 1")
WaitForBoard()
local board = BoardText()
Console("Shuffle")
WaitUntil(function() return BoardText() ~= board end, "the shuffle to change the board")
ExpectWindow("OpenAddMovesWindow 1", "AddMoves")
WaitForBoard()
-- No fewer moves than none can remain, nor more than the level has; the level goes on.
for _, line in ipairs {"Win -1", "Win 24", "Win 2147483647", "Win -2147483648"} do
    ExpectConsole(line, "Invalid arguments")
end
ExpectEqual({State().screen, Board().turns}, {"Game", 0}, "the level after wins with moves out of range")
-- Twenty moves and three added, of which three are to remain.
Console("Win 3")
ExpectEqual(Board().turns, 20, "the turns after Win 3")
WaitForWindow("EndLevelPopup", 60)
WaitUntil(function() return not TryTap("EndLevelPopupWindow/Skip") and State().screen == "Location" end, "the location", 120)
ExpectEqual(Player().level, 1, "the level after the win")
ExpectConsole("Win 3", "Invalid game state: ")
ExpectConsole("Shuffle", "Invalid game state: ")

-- An exit before any move leaves the level at once.
StartNextLevel()
WaitForBoard()
Console("OpenExitLevelWindow")
WaitUntil(function() return State().screen == "Location" and not Board() end, "the location after the exit", 60)
ExpectEqual(Player().level, 1, "the level after the exit")

-- Without the preferences the save's folder is unknown, so it is not copied.
ExpectConsole("ResetPrefs", "PlayerPrefs reset success")
ExpectConsoleError("SaveDb", "Data base storage path is not defined")
