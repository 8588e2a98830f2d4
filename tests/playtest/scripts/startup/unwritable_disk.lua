-- A disk on which the save cannot be written ends every step that needs it in an alert, and leaves the save as it was;
-- once the disk works again, the game goes on where it was. The alert says what is wrong and where, at the start as in
-- play, since no restart can mend it. Tests may run as root, whom no file mode stops, so a folder where a file belongs
-- stands for the disk that takes nothing: first the save itself, then its journal.
local SAVE, JOURNAL = "Internal/calverin.sqlite", "Internal/calverin.sqlite-journal"

ExpectError("ConnectionErrorHandler")
WriteData(SAVE .. "/blocked", "")
Start {lang = "ru"}
ExpectFileTrouble("device_error_not_a_file_msg", SAVE, "for a new player")
Shot("not_a_file_ru")
Kill()
RemoveData(SAVE)

PrepareQuietStudy {level = 15}
LaunchIntoStudy()
local player, intact = {Player().level, Player().coins}, ReadData(SAVE)
WriteData(JOURNAL .. "/blocked", "")
AllowError("StartGame")
Tap("PlayButton")
Tap("StartLevelWindow/Play")
Tap(ExpectFileTrouble("device_error_not_a_file_msg", JOURNAL, "for the level", "Working"))
Shot("level_refused")
WaitUntil(function() return State().screen == "Location" and not State().window end, "the location")
Kill()
Expect(ReadData(SAVE) == intact, "the save to be as it was after the level")

Start()
ExpectFileTrouble("device_error_not_a_file_msg", JOURNAL, "for the start")
Shot("not_a_file_en")
Kill()
Expect(ReadData(SAVE) == intact, "the save to be as it was after the start")

RemoveData(JOURNAL)
LaunchIntoStudy()
ExpectEqual({Player().level, Player().coins}, player, "the player")
StartNextLevel()
WaitForBoard()
ExpectEqual(Board().state, "Playing", "the board")
