-- Each fault of a file that a start tells, made while the game runs, at each step of play that writes to that file: the
-- alert names the file and the kind as a start names them, the step waits for the player, and once the fault is mended
-- and OK tapped, what the step won or paid is stored once. Run by file_faults.sh once for each kind, which it names in
-- FAULT_KIND: as an ordinary user, whom file modes stop, or for a full disk with the save's folder on a small file
-- system of its own.
--
-- A step names the file that it writes and the folder that holds it (by default the save); a kind says how it is made
-- and mended for such a target, and what the alert says where. A kind that cannot be made for a target, such as a
-- companion of a file that has none, leaves it out.
local SAVE = {file = "Internal/calverin.sqlite", folder = "Internal", companion = "Internal/calverin.sqlite-journal",
    aside = "Internal/aside", older = "Internal/older", isSave = true}
-- The store's record of purchases paid for and not yet confirmed. It is written beside and put in place whole, so
-- neither its own mode, nor a pipe or a link in its place, nor a limit that its few bytes stay under keeps it.
local STORE_RECORD = {file = "Services/store.json", folder = "Services", aside = "Services/aside", isWrittenWhole = true}
-- A problem report: each is a folder of new files in the reports' folder, made anew where anything stood, so that no
-- mode of a file or thing in its place keeps it. The disk fills as the report's own folder is written.
local REPORTS = {file = "Services/Reports/1/report.json", folder = "Services", isMadeAnew = true,
    places = {full = "/Services/Reports/"}}

--- The kinds of fault, by the name that file_faults.sh gives.
local KINDS = {
    full = {key = "device_error_no_room_msg", allowed = "No room left",
        place = function(target) return "/" .. target.folder .. "." end,
        make = function(target) FillData(target.folder .. "/filler") end,
        mend = function(target) RemoveData(target.folder .. "/filler") end},
    read_only_file = {key = "device_error_unwritable_file_msg", allowed = "Can't write to",
        applies = function(target) return not target.isWrittenWhole and not target.isMadeAnew end,
        place = function(target) return target.file .. " " end,
        make = function(target) SetDataMode(target.file, "444") end,
        mend = function(target) SetDataMode(target.file, "644") end},
    read_only_folder = {key = "device_error_unwritable_msg", allowed = "Can't write to",
        place = function(target) return "/" .. target.folder .. "." end,
        make = function(target) SetDataMode(target.folder, "555") end,
        mend = function(target) SetDataMode(target.folder, "755") end},
    unusable_companion = {key = "device_error_unwritable_file_msg", allowed = "Can't write to",
        applies = function(target) return target.companion end,
        place = function(target) return target.companion .. " " end,
        make = function(target)
            WriteData(target.companion, "")
            SetDataMode(target.companion, "444")
        end,
        mend = function(target) RemoveData(target.companion) end},
    -- A pipe, a folder and a link that leads nowhere, by turns.
    not_a_file = {key = "device_error_not_a_file_msg", allowed = "No file in the place of",
        applies = function(target) return not target.isMadeAnew end,
        place = function(target) return target.file .. ":" end,
        make = function(target, turn)
            MoveData(target.file, target.aside)
            local makers = {
                function() MakeDataPipe(target.file) end,
                function() WriteData(target.file .. "/kept", "") end,
                function() LinkData(target.file, "nowhere") end,
            }
            makers[target.isWrittenWhole and 2 or turn % #makers + 1]()
        end,
        mend = function(target)
            RemoveData(target.file)
            MoveData(target.aside, target.file)
        end},
    -- A plain file where the file's folder belongs, with the folder set aside.
    not_a_folder = {key = "device_error_not_a_folder_msg", allowed = "No folder in the place of",
        applies = function(target) return target.isSave end,
        place = function(target) return "/" .. target.folder .. "." end,
        make = function(target)
            MoveData(target.folder, target.folder .. "-aside")
            WriteData(target.folder, "")
        end,
        mend = function(target)
            RemoveData(target.folder)
            MoveData(target.folder .. "-aside", target.folder)
        end},
    -- Mounted over itself to be read only, as a sandbox mounts a file: it may be neither written nor replaced.
    mounted_read_only = {key = "device_error_unwritable_file_msg", allowed = "Can't write to",
        applies = function(target) return target.isWrittenWhole end,
        place = function(target) return target.file .. " " end,
        make = function(target) MountDataReadOnly(target.file) end,
        mend = function(target) UnmountData(target.file) end},
    held = {key = "device_error_locked_msg", allowed = "Another program holds",
        applies = function(target) return target.isSave end,
        place = function(target) return target.file .. "," end,
        make = function() HoldSave("exclusive") end,
        mend = function() HoldSave(nil) end},
    file_size_limit = {key = "device_error_file_size_limit_msg", allowed = "Past the limit on the size",
        applies = function(target) return not target.isWrittenWhole end,
        place = function(target) return target.file .. " " end,
        make = function() LimitFileSize(1024) end,
        mend = function() LimitFileSize(nil) end},
}

-- What happens to the save itself, the one file that the game holds open, while it runs: it is moved away or removed,
-- emptied or cut short, put back by an older copy of itself or written over by one, or marked as of a later format
-- than the game writes. The game's own save, or a copy of it as the game left it, is what mends each. The older copy is the save as
-- the step's first start found it, before that start wrote to it; a step that begins with a new player has none.
local function isSave(target) return target.isSave end
local function hasOlderCopy(target, step) return target.isSave and not step.isNewPlayer end
local GONE = {key = "device_error_save_gone_msg", allowed = "Gone from its place",
    place = function(target) return target.file .. ":" end}
local REPLACED = {key = "device_error_save_replaced_msg", allowed = "No longer the file that is open",
    place = function(target) return target.file .. " " end}
local function saveKind(told, kind)
    for key, value in pairs(told) do kind[key] = value end
    return kind
end
KINDS.moved = saveKind(GONE, {applies = isSave,
    make = function(target) MoveData(target.file, target.aside) end,
    mend = function(target) MoveData(target.aside, target.file) end})
KINDS.deleted = saveKind(GONE, {applies = isSave,
    make = function(target)
        CopyData(target.file, target.aside)
        RemoveData(target.file)
    end,
    mend = function(target) MoveData(target.aside, target.file) end})
KINDS.emptied = saveKind(REPLACED, {applies = isSave,
    make = function(target)
        CopyData(target.file, target.aside)
        OverwriteData(target.file, nil)
    end,
    mend = function(target) OverwriteData(target.file, target.aside) end})
KINDS.older_copy = saveKind(REPLACED, {applies = hasOlderCopy, keepsOlderCopy = true,
    make = function(target)
        MoveData(target.file, target.aside)
        MoveData(target.older, target.file)
    end,
    mend = function(target)
        RemoveData(target.file)
        MoveData(target.aside, target.file)
    end})
KINDS.written_over = saveKind(REPLACED, {applies = hasOlderCopy, keepsOlderCopy = true,
    make = function(target)
        CopyData(target.file, target.aside)
        OverwriteData(target.file, target.older)
    end,
    mend = function(target) OverwriteData(target.file, target.aside) end})
-- Cut short where it lies, as a copy that ran out of room leaves it: the header stays as the game left it.
KINDS.cut_short = {key = "device_error_damaged_save_msg", allowed = "Damaged", applies = isSave,
    place = function(target) return target.file .. "." end,
    make = function(target)
        CopyData(target.file, target.aside)
        local cut = target.folder .. "/cut"
        local bytes = ReadData(target.file)
        WriteData(cut, bytes:sub(1, math.floor(#bytes / 2)))
        OverwriteData(target.file, cut)
        RemoveData(cut)
    end,
    mend = function(target) OverwriteData(target.file, target.aside) end}
-- The header's write version, which SQLite writes as 1 and reads up to 2.
KINDS.later_format = {key = "device_error_save_of_later_format_msg", allowed = "Of a later format", applies = isSave,
    place = function(target) return target.file .. " " end,
    make = function(target) SetDataByte(target.file, 18, 3) end,
    mend = function(target) SetDataByte(target.file, 18, 1) end}

--- The steps of play that write, in the order they run. Each prepares the game up to the moment before it writes,
--- then `act`s, which brings the alert, and once the fault is mended and OK tapped, `after` follows it to its end and
--- checks what it stored. `stored` is what the save holds of it, which the fault must leave alone.
local STEPS = {}

-- First, while the pack holds the prologue as it is: the steps after it put a story of their own in its place.
STEPS[#STEPS + 1] = {name = "the assistant's name", isNewPlayer = true,
    prepare = function()
        Launch()
        FollowStoryUntil(function() return State().window == "InputMouseName" end, "the name window")
        for _ = 1, 12 do PressKey("Backspace") end
        Type("Pip")
    end,
    act = function() PressKey("Enter") end,
    stored = function() return SavedPlayer().mouseName end,
    after = function()
        WaitUntilGone("InputNameWindow")
        WaitUntil(function() return SavedPlayer().mouseName == "Pip" end, "the name in the save")
        ExpectEqual(Player().mouseName, "Pip", "the name that the game shows")
    end}

STEPS[#STEPS + 1] = {name = "a level won",
    prepare = function()
        PreparePlayer {level = 15}
        SetLevel(16, "level 16\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 3 Red Crystal\n" ..
            string.rep("\n. . . . . .", 6) .. "\n")
        LaunchIntoPrologueLevel()
        WaitForBoard()
    end,
    act = function()
        Expect(PlayBoard(), "the bot to win")
        WaitUntil(function() return State().window == "Alert" or TryTap("EndLevelPopupWindow/Skip") and false end,
            "the alert", 120)
    end,
    stored = function() return SavedPlayer().level end,
    after = function()
        WaitUntil(function() return not TryTap("EndLevelPopupWindow/Skip") and State().screen == "Location" end,
            "the location", 120)
        ExpectEqual({SavedPlayer().level, SavedPlayer().lives}, {16, 5}, "the level won and no life taken")
    end}

STEPS[#STEPS + 1] = {name = "a level lost",
    prepare = function()
        PrepareWaitingStudy {lives = 5}
        LaunchIntoStudy()
        StartLevelFromStudy()
    end,
    act = function()
        Expect(not PlayBoard(), "the moves to run out")
        Tap("AddMovesWindow/Close")
    end,
    stored = function() return Sql("SELECT count(*) FROM player_game WHERE reason <> 0") end,
    after = function()
        WaitForWindow("StartLevel")
        Tap("StartLevelWindow/Close")
        WaitUntilGone("StartLevelWindow")
        FollowStoryUntilIdle()
        ExpectEqual({Sql("SELECT count(*) FROM player_game WHERE reason <> 0"), SavedPlayer().lives}, {"1", 4},
            "the lost level and its one life")
    end}

local coins
STEPS[#STEPS + 1] = {name = "a booster bought",
    prepare = function()
        PrepareQuietStudy {level = 15, cash = 2000}
        LaunchIntoStudy()
        Tap("PlayButton")
        WaitForWindow("StartLevel")
        coins = Player().coins
    end,
    act = function()
        Tap(FindAll("StartLevelWindow/Boosters/Button")[3])
        Tap("BoosterPurchaseWindow/Buy")
    end,
    stored = function() return SavedPlayer().coins end,
    after = function()
        WaitForWindow("StartLevel")
        local paid = coins - SavedPlayer().coins
        Expect(paid > 0, "the coins paid for the booster")
        ExpectEqual(Player().coins, coins - paid, "the coins that the player sees")
        Kill()
        LaunchIntoStudy()
        ExpectEqual(Player().coins, coins - paid, "the coins paid once")
    end}

STEPS[#STEPS + 1] = {name = "lives refilled for coins",
    prepare = function()
        PrepareQuietStudy {level = 5, lives = 0, livesRestore = SaveTime(120), cash = 1500}
        LaunchIntoStudy()
        coins = Player().coins
        Tap("LivesPanel/Counter/Area")
        WaitForWindow("Lives")
        Wait(0.5)
    end,
    act = function() Tap("LivesWindow/Refill") end,
    stored = function() return SavedPlayer().coins end,
    after = function()
        WaitUntil(function() return Player().lives == 5 end, "the refill")
        ExpectEqual({Player().coins, SavedPlayer().coins, SavedPlayer().lives}, {coins - 1000, coins - 1000, 5},
            "the coins paid once for the lives")
    end}

--- A coin pack paid in the bank, with the fault in `target`; the store's record, when that is the target, is there
--- from the start.
local function coinPackStep(name, target)
    return {name = name, target = target,
        prepare = function()
            PrepareQuietStudy {level = 5, lives = 5}
            if target == STORE_RECORD then WriteData(STORE_RECORD.file, '{"transactionCount": 0, "pending": {}}') end
            LaunchIntoStudy()
            coins = Player().coins
            Tap("CashPanel/Counter/Area")
            WaitForWindow("Bank")
        end,
        act = function() Tap(FindAll("BankWindow/Packs/CoinPackRenderer/Buy")[1]) end,
        stored = function() return SavedPlayer().coins end,
        after = function()
            WaitForWindow("PurchaseComplete")
            Tap("PurchaseCompleteWindow/Accept")
            WaitForWindow("Bank")
            ExpectEqual({Player().coins, SavedPlayer().coins}, {coins + 1000, coins + 1000}, "the coins of the pack")
            Kill()
            LaunchIntoStudy()
            ExpectEqual(Player().coins, coins + 1000, "the coins of the pack, once")
        end}
end
STEPS[#STEPS + 1] = coinPackStep("a coin pack paid in the store")
STEPS[#STEPS + 1] = coinPackStep("a coin pack paid, with the store's record", STORE_RECORD)

STEPS[#STEPS + 1] = {name = "the daily bonus",
    prepare = function()
        PrepareQuietStudy {level = 5, dailyBonusReceivedDay = 3, dailyBonusReceived = SaveTime(-86400)}
        StartToLaunchScreen()
    end,
    act = function() FollowStoryUntil(function() return State().window == "Alert" end, "the alert") end,
    stored = function() return SavedParam("dailyBonusReceivedDay") end,
    after = function()
        FollowStoryUntil(function() return State().idle and FindTappable("LivesPanel/Counter/Area") end, "the study")
        ExpectEqual(SavedParam("dailyBonusReceivedDay"), "4", "the bonus's day")
        Expect(SavedPlayer().unlimitedLives, "the bonus's unlimited lives")
    end}

local riddlePrize
STEPS[#STEPS + 1] = {name = "the riddle's answer",
    prepare = function()
        local player = RiddlePlayer(SaveTime(-25 * 3600))
        player.level, player.lives = 12, 5
        player.dailyBonusReceived, player.dailyBonusReceivedDay = SaveTime(0), 1
        PrepareQuietStudy(player)
        Start()
        FollowStoryUntil(function() return State().window == "EnigmaQuestion" end, "the riddle at the start", 120)
        riddlePrize = {coins = SavedPlayer().coins, hammers = SavedBoosters("Hammer")}
    end,
    act = function() Tap("EnigmaQuestionWindow/=" .. Localize("enigma_english_drink_an_1")) end,
    stored = function()
        return {SavedParam("enigmaCurrentId"), SavedParam("enigmaCompleted"), SavedPlayer().coins,
            SavedBoosters("Hammer"), SavedPlayer().unlimitedLives}
    end,
    after = function()
        WaitForWindow("EnigmaPrize")
        Tap("EnigmaPrizeWindow/Collect")
        WaitUntilGone("EnigmaPrizeWindow")
        -- The drink's prize for the right answer: 1000 coins, two hammers and half an hour of unlimited lives.
        ExpectEqual({SavedParam("enigmaCompleted"), SavedParam("enigmaCurrentId")},
            {'{"data":["capital","english_drink"]}', "road_snack"}, "the riddle answered once")
        ExpectEqual({SavedPlayer().coins, SavedBoosters("Hammer")}, {riddlePrize.coins + 1000, riddlePrize.hammers + 2},
            "the riddle's coins and hammers, once")
        local left = UnlimitedLeft("the riddle's prize")
        Expect(left > 25 * 60 and left <= 30 * 60, "the riddle's half hour of unlimited lives, once: " .. left .. " s")
    end}

STEPS[#STEPS + 1] = {name = "a task of the story",
    prepare = function()
        PrepareQuietStudy({level = 15, cash = 2000, stars = 5}, 1)
        LaunchIntoStudy()
        Tap("NotebookButton")
    end,
    act = function() Tap("NotebookWindow/ActionButton") end,
    stored = function() return SavedPlayer().stars end,
    after = function()
        WaitUntil(function() return Player().stars == 4 and Story().missions[1] ~= 1 end, "the task done")
        ExpectEqual(SavedPlayer().stars, 4, "the star paid once")
    end}

STEPS[#STEPS + 1] = {name = "the change of chapter",
    prepare = OpenChapterChange,
    act = function() Tap("NotebookWindow/ActionButton") end,
    stored = function() return Sql("SELECT value FROM investigation WHERE key = 'chapter'") end,
    after = FinishChapterChange}

local function savedReminders() return SavedParam("notifyEnabled") end
-- The sound and the music live in the preferences, whose faults other_user/unusable_preferences.lua and
-- full_disk/preferences_in_play.lua tell; the reminders live in the save.
STEPS[#STEPS + 1] = {name = "a setting",
    prepare = function()
        PrepareQuietStudy {level = 5, notifyEnabled = true}
        LaunchIntoStudy()
        Tap("LocationSettingsButton")
        WaitForWindow("Settings")
        Wait(0.5)
    end,
    act = function() Tap("SettingsWindow/SettingsPage/RemindersSwitch/Reminders") end,
    stored = savedReminders,
    after = function()
        WaitUntil(function() return savedReminders() == "False" end, "the reminders off in the save")
        WaitFor("SettingsWindow/SettingsPage/RemindersSwitch/Strike")
        Tap("SettingsWindow/Close")
        WaitUntilGone("SettingsWindow")
        Kill()
        LaunchIntoStudy()
        ExpectEqual(savedReminders(), "False", "the reminders off at the next start")
    end}

local function savedLooks() return Sql("SELECT state FROM customizable_item WHERE objectUid = 'Armchair'") end
STEPS[#STEPS + 1] = {name = "a look chosen",
    prepare = function()
        PrepareQuietStudy {level = 9}
        LaunchIntoStudy {console = true}
        Console("Customize Armchair")
        WaitForWindow("Customization")
        Wait(1)
        Tap(FindAll("CustomizationPanel/Area")[2])
        Wait(1)
    end,
    act = function() Tap("CustomizationConfirmButton") end,
    stored = savedLooks,
    after = function()
        WaitUntil(function() return not State().window end, "the alert and the choice to close")
        local look = WaitUntil(function() return savedLooks() ~= "" and savedLooks() end, "the look in the save")
        Kill()
        LaunchIntoStudy()
        ExpectEqual(savedLooks(), look, "the look at the next start")
    end}

local function filedReports() return FiledReports("The owl left.") end
-- The report's window closes as it is sent, before the alert of its fault.
STEPS[#STEPS + 1] = {name = "a problem report", target = REPORTS,
    prepare = function() OpenProblemReport("The owl left.") end,
    act = function() Tap("BugReportingWindow/Send") end,
    told = "diagnostic_error_send_bug_report_failed_msg",
    stored = filedReports,
    after = function()
        WaitUntil(function() return filedReports() == 1 end, "the report to be filed")
        WaitUntilGone("UIAlertWindow")
        Wait(1)
        ExpectEqual({filedReports(), State().window}, {1, nil}, "the report filed once")
    end}

--- The data folder as on a device where the game has never run: a folder mounted for a test stays, and no folder that
--- an earlier report left, which would take the next report whatever the mode of the reports' folder.
local function freshData()
    for _, file in ipairs(DataFiles()) do RemoveData(file) end
    RemoveData("Services")
end

local kind = KINDS[FAULT_KIND]
Expect(kind, "a kind of fault named " .. tostring(FAULT_KIND))
local olderKept = true
if kind.keepsOlderCopy then
    local start = Start
    Start = function(...)
        if not olderKept and #Filter(DataFiles(), function(file) return file == SAVE.file end) > 0 then
            CopyData(SAVE.file, SAVE.older)
            olderKept = true
        end
        return start(...)
    end
end
AllowError(kind.allowed)
AllowError("ConnectionErrorHandler")
AllowError("A journal is no longer kept")
for turn, step in ipairs(STEPS) do
    local target = step.target or SAVE
    if not kind.applies or kind.applies(target, step) then
        local what = "for " .. step.name .. " (" .. FAULT_KIND .. ")"
        if turn > 1 then
            Kill()
            freshData()
        end
        olderKept = false
        step.prepare()
        local before = step.stored()
        kind.make(target, turn)
        step.act()
        local place = target.places and target.places[FAULT_KIND] or kind.place(target)
        local function expectTrouble(when)
            local confirm = ExpectFileTrouble(kind.key, place, when, State().application)
            if step.told then
                Expect(Text("UIAlertWindow"):find(Localize(step.told), 1, true), "what was not done, " .. when)
            end
            return confirm
        end
        Tap(expectTrouble(what))
        local confirm = expectTrouble(what .. ", told again")
        kind.mend(target)
        ExpectEqual(step.stored(), before, "what the file held while the fault lasted, " .. what)
        Tap(confirm)
        step.after()
        Print("Told and kept " .. what)
    end
end
