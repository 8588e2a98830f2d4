-- A look that the save refuses for a cause of its own, not of the disk, would be gone at the next start: the thing takes
-- its stored look back and the player is told. Once the save takes it, the same choice stays.
--- The variants of the armchair that are shown.
local function look()
    local shown = {}
    for number = 0, 4 do
        if Find("Armchair/Variant" .. number) then table.insert(shown, number) end
    end
    return table.concat(shown, ",")
end
local function savedLooks() return Sql("SELECT count(*) FROM customizable_item WHERE objectUid = 'Armchair'") end
PrepareQuietStudy {level = 9}
LaunchIntoStudy {console = true}

local function chooseSecondLook()
    Console("Customize Armchair")
    WaitForWindow("Customization")
    Wait(1)
    Tap(FindAll("CustomizationPanel/Area")[2])
    Wait(1)
    Tap("CustomizationConfirmButton")
end

local before = look()
Sql("CREATE TRIGGER refuse BEFORE INSERT ON customizable_item BEGIN SELECT RAISE(ABORT, 'refused by the save'); END")
ExpectError("refused by the save")
chooseSecondLook()
WaitForWindow("Alert")
ExpectEqual(Text("UIAlertWindow"), Localize("error_title") .. "\n" .. Localize("service_error_save_data_failed_msg")
    .. "\n" .. Localize("alert_button_ok"), "the alert")
Tap("UIAlertWindow/Ok")
WaitUntil(function() return not State().window end, "the alert to close")
Wait(1)
ExpectEqual(look(), before, "the stored look back")
ExpectEqual(savedLooks(), "0", "the look in the save after the refusal")

Sql("DROP TRIGGER refuse")
chooseSecondLook()
WaitUntil(function() return savedLooks() == "1" end, "the look in the save")
WaitUntil(function() return not State().window end, "the choice to close")
Wait(1)
Expect(look() ~= before, "the new look, not " .. look())
