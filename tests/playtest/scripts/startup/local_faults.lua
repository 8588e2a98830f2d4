-- A load that fails on this device says what is wrong and where, not that the connection is lost, and is tried again
-- once the player has confirmed, as a lost connection is. A plain file named Temp stands where the intro's download
-- is to be written, and is told as what it is.
ExpectError("ConnectionErrorHandler")
local function expectDeviceAlert(key, place, what)
    local retry = ExpectFileTrouble(key, place, what)
    Expect(not Text("UIAlertWindow"):find(Localize("load_error_title"), 1, true), "no word of the connection " .. what)
    return retry
end

WriteData("Temp", "not a folder")
Start()
Tap(expectDeviceAlert("device_error_not_a_folder_msg", "/data/Temp.", "for the intro"))
Shot("not_a_folder")
Tap(expectDeviceAlert("device_error_not_a_folder_msg", "/data/Temp.", "after a retry"))
local retry = expectDeviceAlert("device_error_not_a_folder_msg", "/data/Temp.", "after another retry")
ExpectEqual(State().application, "Starting", "the state")

RemoveData("Temp")
Tap(retry)
FollowStoryUntil(function() return State().application == "Working" end, "the start once Temp can be written")
