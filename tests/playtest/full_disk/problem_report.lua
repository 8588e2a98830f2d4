-- A problem report sent while the disk of the data folder takes nothing more is told as the disk's trouble, and filed
-- once there is room.
local FILLER = "filler"
local function filed() return FiledReports("The owl left.") end

ExpectError("Connection error handler received an error")
OpenProblemReport("The owl left.")
FillData(FILLER)
Tap("BugReportingWindow/Send")
WaitUntilGone("BugReportingWindow")
local confirm = ExpectFileTrouble("device_error_no_room_msg", "/Services/Reports/", "for the report", "Working")
Tap(confirm)
confirm = ExpectFileTrouble("device_error_no_room_msg", "/Services/Reports/", "while the disk is still full", "Working")
ExpectEqual(filed(), 0, "reports filed on the full disk")
RemoveData(FILLER)
Tap(confirm)
WaitUntil(function() return filed() == 1 end, "the report to be filed")
Wait(1)
ExpectEqual({filed(), State().window}, {1, nil}, "once there is room")
