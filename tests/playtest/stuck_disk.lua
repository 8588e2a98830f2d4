-- Run by stuck_disk.sh once the disk of the save takes nothing more, being only readable or full. The start says what
-- is wrong and names the save's folder, in the player's language, since a restart cannot mend it; each confirmation
-- opens the save again, and once there is room the game starts with the save as it was.
local FILLER = "Internal/filler"
local full = ReadData(FILLER) ~= nil
local key = full and "device_error_no_room_msg" or "device_error_unwritable_msg"
ExpectError("ConnectionErrorHandler")
local shot = full and "full_disk" or "read_only_disk"

Start()
ExpectFileTrouble(key, "/Internal.", "in English")
Wait(1)
Shot(shot .. "_en")
Kill()

Start {lang = "ru"}
Tap(ExpectFileTrouble(key, "/Internal.", "in Russian"))
Wait(1)
Shot(shot .. "_ru")
local confirm = ExpectFileTrouble(key, "/Internal.", "after a confirmation")
if full then
    RemoveData(FILLER)
    Tap(confirm)
    WaitForStartup()
    ExpectEqual({State().application, Player().level, Player().coins}, {"Ready", 7, 1234}, "the start with room again")
end
