-- Later in the chapter the tutorial points out that furniture can be changed, and the long press that it asks for on
-- the table opens the choice.
PreparePlayer()
Sql("DELETE FROM investigation_active_missions")
Sql("DELETE FROM investigation_log")
LaunchBeforeTutorials({level = 12}, "1,2,3,4,5", "UserCustomization")
TapOnUntil(function() return Find("TutorialPopup") end, "the tutorial")
SkipHint("customizable_3")
ReadHint("customizable_4")
local arrow = Find("TutorialPopup/Arrow")
Hold({x = arrow.x + ScreenSize().y / 6, y = arrow.y}, 2)
WaitForTutorialEnd("UserCustomization")
WaitForWindow("Customization")
