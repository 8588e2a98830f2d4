-- After the last level there is none to play: the story's request and the play button say so, and start nothing.
PreparePlayer {level = 120}
AllowError("Default error handler received an error")
AllowError("Start investigation error")
Launch()
FollowStoryUntil(function() return State().window == "Alert" end, "the alert for the story's level", 60)
ExpectEqual(Text("UIAlertWindow"), Localize("error_title") .. "\n" .. Localize("game_error_level_unavailable_msg") .. "\n" .. Localize("alert_button_ok"),
    "the alert for the story's level")
Tap("UIAlertWindow/Ok")
FollowStoryUntilIdle()
Tap("PlayButton")
WaitForWindow("Alert")
Shot("last")
ExpectEqual(Text("UIAlertWindow"), Localize("start_level_more_then_max_title") .. "\n"
    .. Localize("start_level_more_then_max_text") .. "\n" .. Localize("alert_button_ok"), "the alert for the play button")
Tap("UIAlertWindow/Ok")
WaitUntilGone("UIAlertWindow")
ExpectEqual({State().screen, Player().lives, Sql("SELECT count(*) FROM player_game")}, {"Location", 5, "0"},
    "the screen, lives and attempts")
ExpectSaveAgrees("the last level")
