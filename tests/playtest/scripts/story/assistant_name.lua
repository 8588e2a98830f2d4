-- A player who has given the assistant no name meets her in a conversation under the default name: the plate bears it,
-- as her lines and the phrases over her head do.
PreparePlayer(STORY_PLAYER)
BeginChapterOne()
Launch {}
ExpectEqual(Player().mouseName, "", "the name the player has given")
local plate = WaitUntil(function()
    local shown = Find("DialogPanel/Left/NamePanel/Plate/Name") or Find("DialogPanel/Right/NamePanel/Plate/Name")
    if shown and shown.text ~= Localize("name_calverin") and shown.text ~= Localize("name_tock") then return shown end
    PlayOn()
end, "a line of someone other than Calverin and Tock", 3600)
ExpectEqual(plate.text, Localize("mouse_default_name"), "the name on the plate of the assistant's line")
