-- A look that the player chose for an object in an earlier chapter outlasts a later chapter that shows the same room
-- and never names the object, while an object that the chapter will clean later goes back to its first look.

Substitute("Streaming/Scripts/s01c00_new/script.txt", QuietChapterScript(0, {missions = {
    'f.Mission(1, "s01c00_mission_1", {0}, {f.SimpleAction()}, 1)',
    'f.Mission(2, "s01c00_mission_1", {1}, {f.SimpleAction()}, 1)',
}, more = [[
function ApplyMission2Action0()
    CleanCustomize("Table")
    ActionCompleted()
end
]]}))
PreparePlayer {stars = 5}
Sql("INSERT INTO customizable_item (locationUid, objectUid, state) VALUES ('0000_CalverinApartment', 'Armchair', 2)")
Sql("INSERT INTO customizable_item (locationUid, objectUid, state) VALUES ('0000_CalverinApartment', 'Table', 1)")

local function looks() return Sql("SELECT objectUid, state FROM customizable_item ORDER BY 1") end

Launch()
SettleInStudy()
ExpectEqual(looks(), "Armchair|2\nTable|1", "the looks as the chapter opens")

-- The next start rebuilds the room from the story so far.
for _, start in ipairs({"first", "second"}) do
    Kill()
    Start()
    SettleInStudy()
    ExpectEqual(looks(), "Armchair|2\nTable|0", "the looks after the " .. start .. " restart")
end
