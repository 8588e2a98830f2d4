-- Later in the chapter the tutorial points out that furniture can be changed, and the long press that it asks for on
-- the table opens the choice. It waits for a window that the player has opened, since its first step waits for no
-- window and would lock the touches that could close it.
PreparePlayer()
Sql("DELETE FROM investigation_active_missions")
Sql("DELETE FROM investigation_log")
LaunchBeforeTutorials({level = 12}, "1,2,3,4,5", "UserCustomization")
Tap("DailyBonusWindow/Collect")
Tap("LocationSettingsButton")
FollowStoryUntil(function() return State().application == "Working" and State().window == "Settings" end,
    "the story at work under the settings")
Wait(2)
Expect(not Find("TutorialPopup"), "the tutorial to wait for the settings to close")
Tap("SettingsWindow/Close")

SkipHint("customizable_3")
ReadHint("customizable_4")
HoldTheTable()
WaitForTutorialEnd("UserCustomization")
WaitForWindow("Customization")
