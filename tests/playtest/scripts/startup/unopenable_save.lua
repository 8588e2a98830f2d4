-- A save that cannot be opened for a cause on this device says what is wrong and where, in the player's language, and
-- is opened once the player has mended it and confirmed: a restart would not help. A plain file named Internal, where
-- the folder of the save belongs, stands for every such cause.
local SAVE = "Internal/calverin.sqlite"
ExpectError("ConnectionErrorHandler")

PreparePlayer {level = 7, cash = 1234}
Start()
WaitForStartup()
Quit()
local intact = ReadData(SAVE)
RemoveData("Internal")
WriteData("Internal", "not a folder")

Start()
ExpectFileTrouble("device_error_not_a_folder_msg", "/Internal", "in English")
Wait(1)
Shot("not_a_folder_en")
Kill()

Start {lang = "ru"}
Tap(ExpectFileTrouble("device_error_not_a_folder_msg", "/Internal", "in Russian"))
Wait(1)
Shot("not_a_folder_ru")
local confirm = ExpectFileTrouble("device_error_not_a_folder_msg", "/Internal", "after a confirmation")

RemoveData("Internal")
WriteData(SAVE, intact)
Tap(confirm)
WaitForStartup()
ExpectEqual({State().application, Player().level, Player().coins}, {"Ready", 7, 1234}, "the start with the save mended")
