-- The words on a button keep clear of its rims in both languages, on a wide screen and a narrow one: the casebook's
-- "Выполнить 2★", the study's windows, the start of a level, the offer of a booster, and the level's own windows.
PrepareQuietStudy({level = 15, stars = 5, cash = 2000}, 2)
SetLevel(16, "level 16\nmoves 2\ncolors 25 25 25 25 0 0\ncollect 900 Red Crystal\n" .. string.rep("\n. . . . . .", 6) .. "\n")

for _, run in ipairs {{"ru", 1920, 1080}, {"en", 1920, 1080}, {"ru", 1024, 768}, {"en", 1024, 768}} do
    local lang, width, height = run[1], run[2], run[3]
    local shape = width .. "x" .. height
    local where = " in " .. lang .. " at " .. shape
    local checked = 0
    local function check(screen, shot)
        Wait(1)
        if shot then Shot(shot .. "_" .. lang .. "_" .. shape) end
        checked = checked + ExpectLabelsClearOfRims(screen .. where)
    end
    local function visit(button, window, screen)
        Tap(button)
        WaitForWindow(window)
        check(screen, window)
        Tap(window .. "Window/Close")
        WaitUntilGone(window .. "Window")
    end

    LaunchIntoStudy {lang = lang, width = width, height = height}
    check("the study")
    Tap("NotebookButton")
    WaitForWindow("Notebook")
    local task = Text("NotebookWindow/ActionButton")
    Expect(task:find(Localize("mission_action_do_btn_default_name"), 1, true) and task:find("2", 1, true),
        "the task's button to say what it does and its price: " .. task)
    check("the casebook", "casebook")
    Tap("NotebookWindow/Close")
    WaitUntilGone("NotebookWindow")
    visit("CashPanel/Counter/Area", "Bank", "the bank")
    visit("LivesPanel/Counter/Area", "Lives", "the lives")
    visit("LocationSettingsButton", "Settings", "the settings")

    Tap("PlayButton")
    WaitForWindow("StartLevel")
    check("the start of a level", "start")
    Tap(FindAll("StartLevelWindow/Boosters/Button")[3])
    WaitForWindow("BoosterPurchase")
    ExpectEqual(Text("BoosterPurchaseWindow/Ribbon"), Localize("booster_bombs"), "the booster's name")
    check("the offer of a booster", "booster")
    Tap("BoosterPurchaseWindow/Close")
    WaitForWindow("StartLevel")
    Tap("StartLevelWindow/Play")
    WaitForBoard()
    PlayBestMove()
    WaitForBoard()
    Tap("GameSettingsButton")
    Tap("GameSettingsPanel/Strip/Exit")
    WaitForWindow("ExitLevel")
    check("the question before leaving a level", "exit")
    Tap("ExitLevelWindow/Continue")
    WaitUntilGone("ExitLevelWindow")
    Expect(not PlayBoard(), "the moves to run out")
    WaitForWindow("AddMoves")
    check("the offer of more moves", "add_moves")
    Expect(checked >= 9, "buttons with words on the screens" .. where .. ", not " .. checked)
    Quit()
end
