-- A save left at the next chapter before its story began, by play: at the next day's start, objects of the location
-- tapped as fast as a player can from the moment the daily bonus closes find the detective to answer for, and no error
-- comes of them.
LeaveForChapterTwo {level = 5, lives = 5, stars = 1, dailyBonusReceived = SaveTime(0), dailyBonusReceivedDay = 1}
MoveClock(86400)
Start()
FollowStoryUntil(function() return State().window == "DailyBonus" end, "the daily bonus", 120)
Tap("DailyBonusWindow/Collect")
local taps = 0
WaitUntil(function()
    for _, name in ipairs {"Glass", "Ladder", "Poster", "Postbox"} do
        if FindTappable(name) then
            Tap(name)
            taps = taps + 1
            break
        end
    end
    TapThroughStory()
    return taps >= 30
end, "thirty taps on the square", 120)
FollowStoryUntilIdle()
ExpectEqual(Story().state, "InProgress", "the chapter's story")
ExpectEqual(#Containing(LogLines(), "player character not found"), 0, "lines of a missing player character")
