-- A problem report that the reports' folder does not take is told as that folder's trouble and filed once the folder
-- takes it again; one that the service refuses is told as not filed. Run by other_user.sh as an ordinary user, whom file
-- modes stop.
local function filed(text)
    return #Filter(Events("user_reports", "sent"), function(r) return r.summary:find(text, 1, true) end)
end
local function report(text)
    Tap("GameHud/GameSettingsButton")
    Tap("GameSettingsPanel/Strip/Report")
    WaitForWindow("BugReporting")
    Tap("BugReportingWindow/Description")
    for _ = 1, 40 do PressKey("Backspace") end
    Type(text)
    Tap("BugReportingWindow/Send")
    WaitUntilGone("BugReportingWindow")
end

ExpectError("Connection error handler received an error")
PrepareQuietStudy({level = 5, lives = 5}, 1)
LaunchIntoStudy()
StartNextLevel()
WaitForBoard()

SetDataMode("Services", "555")
report("The lamp went out.")
local confirm = ExpectFileTrouble("device_error_unwritable_msg", "/Services.", "for the report", "Working")
Shot("report_in_unwritable_folder")
Tap(confirm)
confirm = ExpectFileTrouble("device_error_unwritable_msg", "/Services.", "while the folder may not be written", "Working")
ExpectEqual(filed("The lamp went out."), 0, "reports filed while the folder may not be written")
SetDataMode("Services", "755")
Tap(confirm)
WaitUntil(function() return filed("The lamp went out.") == 1 end, "the report to be filed")
WaitUntilGone("UIAlertWindow")
Wait(1)
ExpectEqual({filed("The lamp went out."), State().window}, {1, nil}, "once the folder takes the report")

-- A report whose folder takes it while the count of the reports cannot be kept is not filed either, since after a
-- restart the next report would take its number and remove it; once the count is kept it is filed beside the first.
SetDataMode("Services", "555")
report("The bell rang twice.")
confirm = ExpectFileTrouble("device_error_unwritable_msg", "/Services.", "for the count of the reports", "Working")
Shot("report_count_not_kept")
ExpectEqual(filed("The bell rang twice."), 0, "reports filed while their count cannot be kept")
SetDataMode("Services", "755")
Tap(confirm)
WaitUntil(function() return filed("The bell rang twice.") == 1 end, "the report to be filed with its count")
WaitUntilGone("UIAlertWindow")
for number, text in ipairs {"The lamp went out.", "The bell rang twice."} do
    ExpectEqual(Events("user_reports", "sent")[number].number, number, "the number of the report " .. text)
    Expect(ReadData("Services/Reports/" .. number .. "/report.json"):find(text, 1, true), "the report " .. text)
end

AllowError("Send report failed")
SetServiceMode("user_reports", "Refuse")
report("The clock struck thirteen.")
WaitForWindow("Alert")
Expect(Text("UIAlertWindow"):find(Localize("diagnostic_error_send_bug_report_failed_msg"), 1, true), "the refusal told")
Tap("UIAlertWindow/Ok")
WaitUntilGone("UIAlertWindow")
Wait(1)
ExpectEqual({filed("The clock struck thirteen."), State().window}, {0, nil}, "after the refusal")
