-- A riddle that comes due in play stays offered when the clock then goes back, the panel and the window alike, and
-- stays offered when its question is closed unanswered, in play as after a restart.
PreparePlayer {level = 12, isEnigmaActivated = true, enigmaCurrentId = "english_drink",
    enigmaCompleted = '{"data":["capital"]}', dailyBonusReceived = SaveTime(0), dailyBonusReceivedDay = 1}
SetPlayer("enigmaLastTry", SaveTime(-60))
SetInvestigation("chapter", 2)
SetInvestigation("currentState", "InProgress")
SetInvestigation("completedMissions", "1,2,3,4")

local function launch()
    Start()
    FollowStoryUntil(function()
        return State().application == "Working" and State().idle and not State().window and FindTappable("PlayButton")
    end, "the location", 120)
end

launch()
Expect(Find("EnigmaPanel/Wait"), "the panel to count down the period")
StayAway(24 * 3600 - 60)
WaitUntilGone("EnigmaPanel/Wait", 5)
MoveClock(-3600)
Wait(1)
Expect(not Find("EnigmaPanel/Wait"), "the riddle still offered on the panel with the clock set back")
Tap("EnigmaPanel/Area")
WaitForWindow("EnigmaQuestion")
Tap("EnigmaQuestionWindow/Close")
WaitUntilGone("EnigmaQuestionWindow")
Wait(1)
local panel = Find("EnigmaPanel")
Expect(Sql("SELECT value FROM player_param WHERE key = 'enigmaLastTry'") <= SaveTime(-24 * 3600 + 2),
    "the save's last try a period past")
Expect(not Find("EnigmaPanel/Wait"), "the riddle still offered in play after its question was closed, not " ..
    Show(panel and panel.text))
Kill()
Start()
FollowStoryUntil(function() return State().window == "EnigmaQuestion" end, "the riddle offered after a restart", 120)
