-- From a level: a booster that the player lacks is bought, a problem is reported from the settings panel, and after the
-- win the game asks for a review once.
local function saved(key) return Sql("SELECT value FROM player_param WHERE key = '" .. key .. "'") end

WriteData("remote_settings.json", '{"RateAppLevel": 25}')
SetLevel(25, "level 25\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 9 Red Crystal\n" .. string.rep("\n. . . . . . .", 7) .. "\n")
PrepareQuietStudy({level = 24, lives = 5, cash = 3000, unlockedBoosters = "1,2,3,4,5"}, 1)
LaunchIntoStudy()
StartNextLevel()
WaitForBoard()

-- The booster: no, then yes.
local coins = Player().coins
Tap("GameHud/GamePanel/Boosters/GamePanelBooster/Button")
WaitForWindow("BoosterPurchase")
Shot("booster_purchase")
Tap("BoosterPurchaseWindow/Close")
-- A second tap while the offer closes brings it back once it has closed.
Tap("GameHud/GamePanel/Boosters/GamePanelBooster/Button")
WaitUntil(function() return State().window == nil end, "the offer to close")
WaitForWindow("BoosterPurchase")
Tap("BoosterPurchaseWindow/Close")
WaitUntilGone("BoosterPurchaseWindow")
Wait(0.5)
ExpectEqual({Player().coins, SavedBoosters("Hammer"), State().window}, {coins, 0, nil}, "after no")
Tap("GameHud/GamePanel/Boosters/GamePanelBooster/Button")
WaitForWindow("BoosterPurchase")
Tap("BoosterPurchaseWindow/Buy")
WaitUntilGone("BoosterPurchaseWindow")
WaitUntil(function() return SavedBoosters("Hammer") == 3 end, "the boosters bought")
Expect(Player().coins < coins, "coins to be spent")

-- The report: an empty one is refused, a described one is sent with the game's history. Enter in the address does what
-- Send does, and what is typed while the refusal is shown stays out of the address.
Tap("GameHud/GameSettingsButton")
Tap("GameSettingsPanel/Strip/Report")
WaitForWindow("BugReporting")
Shot("bug_report")
Tap("BugReportingWindow/Send")
WaitForWindow("Alert")
Shot("bug_report_empty")
Tap("UIAlertWindow/Ok")
WaitForWindow("BugReporting")
Tap("BugReportingWindow/Email")
Type("pip@example.org")
PressKey("Enter")
WaitForWindow("Alert")
Type("x")
Step(2)
Tap("UIAlertWindow/Ok")
WaitForWindow("BugReporting")
ExpectEqual({#Events("user_reports", "sent"), Text("BugReportingWindow/Email")}, {0, "pip@example.org"}, "after empty reports")
Tap("BugReportingWindow/Description")
Type("The crate did not break.")
Shot("bug_report_typed")
Tap("BugReportingWindow/Send")
WaitUntilGone("BugReportingWindow")
local report = WaitUntil(function() return Events("user_reports", "sent")[1] end, "the report to be sent")
local summary = Show(report)
for _, part in ipairs {"The crate did not break.", "Email: <pip@example.org>", "GameSettingsPanel", "Game history: {"} do
    Expect(summary:find(part, 1, true), "the report to hold " .. part)
end

WinLevel()
WaitForWindow("RateApp")
Shot("rate_app")
Expect(saved("appRateShowed") ~= "0001-01-01 00:00:00", "the request to be stored as shown")
Tap("RateAppNewWindow/Ok")
WaitUntilGone("RateAppNewWindow")
WaitUntil(function() return Events("links", "opened")[1] end, "the store's page")
ExpectEqual({Events("links", "opened")[1].url, #Events("analytics", "RateAppExternal")}, {"https://example.org/calverin/store", 1}, "the review")
