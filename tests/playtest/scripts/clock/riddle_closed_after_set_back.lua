-- A riddle whose wait a clock set back in play began anew is offered a period later, and stays offered when its
-- question is closed unanswered, in play as after a restart.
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
MoveClock(-24 * 3600)
Wait(1)
MoveClock(24 * 3600 + 10)
WaitUntilGone("EnigmaPanel/Wait", 5)
Tap("EnigmaPanel/Area")
WaitForWindow("EnigmaQuestion")
Tap("EnigmaQuestionWindow/Close")
WaitUntilGone("EnigmaQuestionWindow")
Wait(1)
local panel = Find("EnigmaPanel")
Expect(Sql("SELECT value FROM player_param WHERE key = 'enigmaLastTry'") <= SaveTime(-24 * 3600),
    "the save's last try a period past")
Expect(not Find("EnigmaPanel/Wait"), "the riddle still offered in play after its question was closed, not " ..
    Show(panel and panel.text))
Kill()
Start()
FollowStoryUntil(function() return State().window == "EnigmaQuestion" end, "the riddle offered after a restart", 120)
