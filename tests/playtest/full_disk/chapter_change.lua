-- The change to the next chapter while the save's disk takes nothing more is told as the disk's trouble, and kept: each
-- confirmation asks for it again, and once there is room the chapter ends with its newspaper and the next one begins.
local FILLER = "Internal/filler"
OpenChapterChange()
AllowError("No room left")
FillData(FILLER)
Tap("NotebookWindow/ActionButton")
local confirm = ExpectFileTrouble("device_error_no_room_msg", "/Internal.", "for the next chapter", "Working")
Wait(1)
Shot("chapter_on_full_disk")
Tap(confirm)
confirm = ExpectFileTrouble("device_error_no_room_msg", "/Internal.", "while the disk is still full", "Working")
ExpectEqual(Story().chapter, 1, "the chapter while the save takes nothing")
RemoveData(FILLER)
Tap(confirm)
FinishChapterChange()
