-- Wherever the story puts characters together, in its dialogs and while it waits for the player, each stands clear of
-- the others: no figure is drawn over another. A new player goes through the story, touching only what the screen shows.
-- long
local CAST = {"Calverin", "Ruvora", "Tock", "Orwen", "Fitch", "Pennywhistle"}

local function checkStanding()
    local story = Story()
    local shown = {}
    for _, uid in ipairs(CAST) do
        local figure = Find("SceneView/" .. uid)
        if figure then table.insert(shown, {uid = uid, at = figure}) end
    end
    for i = 1, #shown do
        for j = i + 1, #shown do
            local a, b = shown[i], shown[j]
            Expect(not Overlap(a.at, b.at), string.format("%s and %s apart in %s at %d%% of chapter %d, not at %d to %d and %d to %d",
                a.uid, b.uid, story.location, story.progress, story.chapter, a.at.left, a.at.right, b.at.left, b.at.right))
        end
    end
end

Launch()
WaitUntil(function()
    -- Someone who walks may pass another; where the story stops is where they stand.
    if Find("DialogPanel/SkipLine") or State().idle and State().screen == "Location" then checkStanding() end
    if StoryDone() then return true end
    PlayOn()
end, "the end of the second chapter", 4 * 3600)
