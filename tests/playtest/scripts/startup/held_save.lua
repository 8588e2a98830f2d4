-- A save that another program holds, as a backup tool or a database tool does, is waited for a few seconds; then the
-- player is told that another program holds it, in the player's language, and a confirmation once it has let go goes on
-- with the save as it was, or stores what play asked for. Whatever the lock, for reading or for writing, at the start
-- and in play.
local SAVE = "Internal/calverin.sqlite"
ExpectError("ConnectionErrorHandler")
PreparePlayer {level = 7, cash = 1234}
Start()
WaitForStartup()
Quit()

for number, lock in ipairs {"shared", "reserved", "exclusive"} do
    local lang = number == 2 and "ru" or "en"
    HoldSave(lock)
    Start {lang = lang}
    local confirm = ExpectFileTrouble("device_error_locked_msg", SAVE, "with a " .. lock .. " lock")
    if number <= 2 then
        Wait(1)
        Shot("held_save_" .. lang)
    end
    HoldSave()
    Tap(confirm)
    WaitForStartup()
    ExpectEqual({State().application, Player().level, Player().coins}, {"Ready", 7, 1234},
        "the start once the " .. lock .. " lock is let go")
    Quit()
end

-- In play: the look chosen for the armchair of the study meets the lock.
RemoveData("")
PrepareQuietStudy {level = 9}
LaunchIntoStudy {console = true}
Console("Customize Armchair")
WaitForWindow("Customization")
Wait(1)
AllowError("Can't commit the request")
HoldSave("exclusive")
Tap(FindAll("CustomizationPanel/Area")[2])
Wait(1)
Tap("CustomizationConfirmButton")
local confirm = ExpectFileTrouble("device_error_locked_msg", SAVE, "for the armchair's look", "Working")
HoldSave()
Tap(confirm)
WaitUntil(function() return Sql("SELECT count(*) FROM customizable_item WHERE objectUid = 'Armchair'") == "1" end,
    "the look in the save once the lock is let go")
WaitUntil(function() return not State().window end, "the alert and the choice to close")
ExpectSaveAgrees("once the lock in play is let go")
