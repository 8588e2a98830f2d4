-- The order of what a start shows over a saved chapter. A chapter that play left before its story began shows its
-- comics and takes the player's launch, then offers what is due, the daily bonus and then the riddle, and only then
-- opens with its title and first line; with nothing due the opening follows the launch. A chapter in progress has no
-- comics and no opening: the offers come and the player is back in the chapter.

--- The player plays on to the riddle's level, and the day's parcel is due the next day.
local function nextDay()
    SetPlayer("level", 15)
    MoveClock(86400)
end

local cases = {
    {
        name = "both offers due",
        -- The player has never met the riddle: its introduction comes first.
        prepare = nextDay,
        shown = {"the comics", "the launch", "the daily bonus", "the riddle's introduction", "the riddle", "the title",
            "the first line", "the location at rest"},
    },
    {
        name = "nothing due",
        -- The same day, the day's parcel taken and the riddle tried a minute ago.
        prepare = function()
            SetPlayer("level", 15)
            for key, value in pairs(RiddlePlayer(SaveTime(-60))) do SetPlayer(key, value) end
        end,
        shown = {"the comics", "the launch", "the title", "the first line", "the location at rest"},
    },
    {
        name = "the chapter in progress",
        -- The save that the row before left, the chapter opened, a day later.
        inProgress = true,
        prepare = nextDay,
        shown = {"the daily bonus", "the riddle", "the location at rest"},
    },
}

for index, case in ipairs(cases) do
    if not case.inProgress then
        for _, file in ipairs(DataFiles()) do RemoveData(file) end
        LeaveForChapterTwo {level = 5, lives = 5, stars = 1, dailyBonusReceived = SaveTime(0), dailyBonusReceivedDay = 1}
    end
    case.prepare()
    Start()
    WaitForStartup()
    local title, line = Localize("s01c02_title"), Localize("s01c02_start_1")
    local intro = Localize("enigma_intro_window_text")
    local first, order = {}, {}
    local function saw(what, shown)
        if shown and not first[what] then
            first[what] = Frame()
            order[#order + 1] = what
            Shot(index .. "_" .. what:gsub("[ ']", "_"))
        end
    end
    FollowStoryUntil(function()
        local comics = Find("InvestigationLaunchPreloader/Comics/Page")
        saw("the comics", comics)
        saw("the launch", first["the comics"] and not comics)
        saw("the daily bonus", State().window == "DailyBonus")
        local hint = Find("TutorialPopup/Hint/Text")
        saw("the riddle's introduction", hint and hint.text == intro)
        saw("the riddle", State().window == "EnigmaQuestion")
        saw("the title", Find("=" .. title))
        saw("the first line", Find("=" .. line))
        saw("the location at rest", State().idle and not State().window and FindTappable("PlayButton"))
        return first["the location at rest"]
    end, "the start of chapter 2 with " .. case.name, 240)
    Print(case.name .. ", seen in order: " .. table.concat(order, ", "))
    ExpectEqual(order, case.shown, "what the start shows with " .. case.name)
    ExpectEqual(Story().state, "InProgress", "the chapter's story with " .. case.name)
    ExpectSaveAgrees("the chapter with " .. case.name)
    Kill()
end
