-- A look chosen for a thing while the save's disk takes nothing more is told as the disk's trouble, and kept: each
-- confirmation stores it again, and once there is room it is in the save, and so still there at the next start.
local FILLER = "Internal/filler"
local function savedLooks() return Sql("SELECT state FROM customizable_item WHERE objectUid = 'Armchair'") end
PrepareQuietStudy {level = 9}
LaunchIntoStudy {console = true}
Console("Customize Armchair")
WaitForWindow("Customization")
Wait(1)
AllowError("No room left")
FillData(FILLER)
Tap(FindAll("CustomizationPanel/Area")[2])
Wait(1)
Tap("CustomizationConfirmButton")
local confirm = ExpectFileTrouble("device_error_no_room_msg", "/Internal.", "for the armchair's look", "Working")
Wait(1)
Shot("look_on_full_disk")
Tap(confirm)
confirm = ExpectFileTrouble("device_error_no_room_msg", "/Internal.", "while the disk is still full", "Working")
ExpectEqual(savedLooks(), "", "the look in the save while it takes nothing")
RemoveData(FILLER)
Tap(confirm)
WaitUntil(function() return not State().window end, "the alert and the choice to close")
local look = WaitUntil(function() return savedLooks() ~= "" and savedLooks() end, "the look in the save")

Kill()
LaunchIntoStudy()
ExpectEqual(savedLooks(), look, "the look in the save at the next start")
