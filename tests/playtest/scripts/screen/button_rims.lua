-- The words on a button keep clear of its rims in both languages, on a wide screen and a narrow one: the casebook's
-- "Выполнить 2★", the start of a level and the offer of a booster.
PrepareQuietStudy({level = 15, stars = 5, cash = 2000}, 2)
for _, run in ipairs {{"ru", 1920, 1080}, {"en", 1920, 1080}, {"ru", 1024, 768}, {"en", 1024, 768}} do
    local lang, width, height = run[1], run[2], run[3]
    local shape = width .. "x" .. height
    local where = " in " .. lang .. " at " .. shape
    LaunchIntoStudy {lang = lang, width = width, height = height}
    local checked = ExpectLabelsClearOfRims("the study" .. where)

    Tap("NotebookButton")
    WaitForWindow("Notebook")
    Wait(1)
    Shot("casebook_" .. lang .. "_" .. shape)
    local task = Text("NotebookWindow/ActionButton")
    Expect(task:find(Localize("mission_action_do_btn_default_name"), 1, true) and task:find("2", 1, true),
        "the task's button to say what it does and its price: " .. task)
    checked = checked + ExpectLabelsClearOfRims("the casebook" .. where)
    Tap("NotebookWindow/Close")
    WaitUntilGone("NotebookWindow")

    Tap("PlayButton")
    WaitForWindow("StartLevel")
    Wait(1)
    checked = checked + ExpectLabelsClearOfRims("the start of a level" .. where)
    Tap(FindAll("StartLevelWindow/Boosters/Button")[3])
    WaitForWindow("BoosterPurchase")
    Wait(1)
    Shot("booster_" .. lang .. "_" .. shape)
    ExpectEqual(Text("BoosterPurchaseWindow/Ribbon"), Localize("booster_bombs"), "the booster's name")
    checked = checked + ExpectLabelsClearOfRims("the offer of a booster" .. where)
    Expect(checked >= 4, "buttons with words on each screen" .. where .. ", not " .. checked)
    Quit()
end
