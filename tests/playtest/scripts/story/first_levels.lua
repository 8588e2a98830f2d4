-- The first part of the whole game, short enough for the sanitizers: a new player goes from the first start through
-- the tenth level, touching only what the screen shows.

Launch()
WaitUntil(function()
    if Player().level == 10 and State().screen == "Location" and State().idle and FindTappable("PlayButton") then return true end
    PlayOn()
end, "the tenth level", 3600)
ExpectEqual({Story().season, Story().chapter}, {1, 1}, "the chapter")
for _, id in ipairs {"Investigation", "Match3", "ComboLine", "ComboBomb", "AccumulativeBonus", "ComboRainbow", "Glass",
    "Statuette", "Hammer"} do
    Expect(#Sql("SELECT 1 FROM tutorial_complete WHERE tutorialId = '" .. id .. "'") > 0, "the tutorial " .. id)
end
ExpectSaveAgrees("after the tenth level")
