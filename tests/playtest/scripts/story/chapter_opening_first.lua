-- A save left at the next chapter before its story began, by play: at the next day's start the chapter's opening, its
-- title and first line, comes before the daily bonus and the riddle's introduction, which then follow over a location
-- that the story has opened.
LeaveForChapterTwo {level = 5, lives = 5, stars = 1, dailyBonusReceived = SaveTime(0), dailyBonusReceivedDay = 1}
-- Played on, the player has reached the riddle's level.
SetPlayer("level", 15)
MoveClock(86400)
Start()
WaitForStartup()
local title, line = Localize("s01c02_title"), Localize("s01c02_start_1")
local intro = Localize("enigma_intro_window_text")
local first, order = {}, {}
local function saw(what, shown)
    if shown and not first[what] then
        first[what] = Frame()
        order[#order + 1] = what
        Shot(what:gsub(" ", "_"))
    end
end
FollowStoryUntil(function()
    saw("the title", Find("=" .. title))
    saw("the first line", Find("=" .. line))
    saw("the daily bonus", State().window == "DailyBonus")
    local hint = Find("TutorialPopup/Hint/Text")
    saw("the riddle's introduction", hint and hint.text == intro)
    saw("the riddle", State().window == "EnigmaQuestion")
    return first["the riddle"] and State().idle and not State().window and FindTappable("PlayButton")
end, "the chapter's opening, the daily bonus and the riddle", 240)
Print("seen in order: " .. table.concat(order, ", "))
ExpectEqual(order, {"the title", "the first line", "the daily bonus", "the riddle's introduction", "the riddle"}, "what the start shows")
ExpectEqual(Story().state, "InProgress", "the chapter's story")
ExpectSaveAgrees("the chapter opened")
