-- A new player goes from the first start to the end of the second chapter, touching only what the screen shows.
-- long

Launch()
local chapter = 0
WaitUntil(function()
    if Story().chapter ~= chapter then
        chapter = Story().chapter
        Shot("chapter_" .. chapter)
    end
    if StoryDone() then return true end
    PlayOn()
end, "the end of the second chapter", 4 * 3600)
Wait(1)
Shot("end")
ExpectEqual({Story().season, Story().chapter}, {1, 2}, "the last chapter")
for _, id in ipairs {"Investigation", "Customization", "UserCustomization"} do
    Expect(#Sql("SELECT 1 FROM tutorial_complete WHERE tutorialId = '" .. id .. "'") > 0, "the tutorial " .. id)
end
ExpectSaveAgrees("at the end of the story")
