-- The last task of the second chapter closes the case, and the reward reaches the player as its window closes.
local function savedCash() return tonumber(Sql("SELECT value FROM player_param WHERE key = 'cash'")) end

PreparePlayer {stars = 10, cash = 100}
SetInvestigation("chapter", 2)
SetInvestigation("currentState", "InProgress")
SetInvestigation("completedMissions", "1,2,3,4,5,6,7,8")
Launch()
FollowStoryUntilIdle()
Tap("NotebookButton")
WaitForWindow("Notebook")
Tap("NotebookWindow/ActionButton")
FollowStoryUntil(function() return State().window == "InvestigationReward" end, "the reward", 240)
Wait(4)
Shot("investigation_reward")
local coins = Player().coins
ExpectEqual(savedCash(), coins + 1000, "the saved coins, which the case's end has granted")

Tap("InvestigationRewardWindow/Collect")
WaitUntilGone("InvestigationRewardWindow")
ExpectEqual(Player().coins, coins + 1000, "the coins once the reward is collected")
ExpectEqual(Sql("SELECT value FROM investigation WHERE key = 'isGotPrize'"), "True", "the reward taken")
WaitForWindow("Alert")
Tap("UIAlertWindow/Ok")
WaitUntil(function() return not State().window end, "the alert to close")
ExpectEqual(Player().coins, savedCash(), "the coins after the case")
