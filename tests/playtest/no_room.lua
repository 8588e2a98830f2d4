-- Run by no_room.sh with a file system of 1 MB for the folder Temp, which has no room for the intro's download. The
-- alert says so and names the folder, and each confirmation tries again; the save, elsewhere, is untouched.
ExpectError("ConnectionErrorHandler")
Start()
for attempt = 1, 2 do
    local retry = WaitUntil(function() return FindTappable("UIAlertWindow/Ok") end, "the alert " .. attempt)
    local text = Text("UIAlertWindow")
    Expect(text:find(Localize("device_error_title"), 1, true), "the title of the alert")
    Expect(text:find(Localize("device_error_no_room_msg"):match("^[^{]*"), 1, true), "the words of the alert")
    Expect(text:find("Temp/Video", 1, true), "the folder in the alert")
    ExpectEqual(State().application, "Starting", "the state")
    Shot("no_room")
    Tap(retry)
end
