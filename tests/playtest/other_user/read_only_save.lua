-- A save that may only be read, in a folder that takes writes, is named in the start's alert, not its folder, and once
-- it may be written again the confirmation opens it as it was. Run by other_user.sh as an ordinary user, whom file
-- modes stop.
local SAVE = "Internal/calverin.sqlite"
ExpectError("ConnectionErrorHandler")

PreparePlayer {level = 7, cash = 1234}
Start()
WaitForStartup()
Quit()

SetDataMode(SAVE, "444")
Start()
local confirm = ExpectFileTrouble("device_error_unwritable_file_msg", SAVE, "for a save that may only be read")
Wait(1)
Shot("read_only_save_en")
Kill()

Start {lang = "ru"}
confirm = ExpectFileTrouble("device_error_unwritable_file_msg", SAVE, "in Russian")
Wait(1)
Shot("read_only_save_ru")
SetDataMode(SAVE, "644")
Tap(confirm)
WaitForStartup()
ExpectEqual({State().application, Player().level, Player().coins}, {"Ready", 7, 1234}, "the start once it may be written")
