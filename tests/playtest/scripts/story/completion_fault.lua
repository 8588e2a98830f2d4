-- A case that cannot be closed, for a save that will not take its reward, tells the player so: as its last task ends,
-- and at the next start, which finds the case ended and tries again. Nothing is granted on the way, and once the save
-- takes it, the reward comes.
Substitute("Streaming/Scripts/s01c01_new/script.txt", QuietChapterScript(1, {
    more = "function ApplyMission1Action0() ActionCompleted() InvestigationCompleted() end\n" ..
        "function ApplyMissionActionBeforeNextChapter() end\n",
}))
PreparePlayer {level = 5, lives = 5, stars = 5}
SetInvestigation("chapter", 1)
SetInvestigation("currentState", "InProgress")
local function refusePrize()
    for _, change in ipairs({"INSERT", "UPDATE"}) do
        Sql("CREATE TRIGGER refuse_prize_" .. change .. " BEFORE " .. change .. " ON investigation WHEN NEW.key = "
            .. "'isGotPrize' BEGIN SELECT RAISE(ABORT, 'refused'); END")
    end
end
local function savedPrize() return Sql("SELECT value FROM investigation WHERE key = 'isGotPrize'") end
local function savedCash() return tonumber(Sql("SELECT value FROM player_param WHERE key = 'cash'")) end
refusePrize()
AllowError("refused")
AllowError("Mission action failed")
AllowError("Investigation complete error")
AllowError("InvestigationCompletedTask")

local cash
local function expectAlert(what)
    FollowStoryUntil(function() return State().window == "Alert" end, "the alert " .. what, 60)
    local message = Localize("investigation_error_investigation_completed_request_failed_msg")
    Expect(Text("UIAlertWindow"):find(message, 1, true), "the words of the alert " .. what)
    Shot("completion_fault")
    Tap("UIAlertWindow/Ok")
    WaitUntil(function() return not State().window end, "the alert to close " .. what)
    ExpectEqual({savedPrize() ~= "True", savedCash(), Story().missions}, {true, cash, {}},
        "the reward, the coins and the casebook " .. what)
end

LaunchIntoStudy()
cash = savedCash()
DoMission()
expectAlert("as the last task ends")
Kill()

Launch()
expectAlert("at the next start")
Kill()

Sql("DROP TRIGGER refuse_prize_INSERT")
Sql("DROP TRIGGER refuse_prize_UPDATE")
Launch()
FollowStoryUntil(function() return savedPrize() == "True" and not State().window end, "the reward once the save takes it",
    120)
Expect(savedCash() > cash, "the coins of the reward")
WaitFor("NotebookButton")
