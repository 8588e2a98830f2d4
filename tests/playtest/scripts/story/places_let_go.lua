-- What a place is drawn with stays only while the player is there: once the story has moved on to the workshop, no
-- picture or animation of the study is left in memory, while the workshop's are.
Substitute("Streaming/Scripts/s01c01_new/script.txt", [[
function CreateChapter(f) return f.Chapter(1, 1, "s01c01_title", Cast(f), {Place(f, APARTMENT), Place(f, WORKSHOP)}, {}) end
function CreateInvestigation(f)
    return f.Investigation(1, {f.Mission(1, "s01c01_mission_1", {0}, {f.SimpleAction()}, 1)})
end
function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({StudyRemarks(f)}) end
function PrepareLocation() GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}) end) end
function StartInvestigation() end
function ApplyMission1Action0()
    GoTo(WORKSHOP, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}) end)
    ActionCompleted()
end
]])
PreparePlayer {level = 5, lives = 5, stars = 3}
BeginChapterOne()

--- The assets in memory that come from a place's own folder.
local function placeAssets(uid)
    return Filter(ResidentAssets(), function(path) return path:find("/Locations/" .. uid .. "/", 1, true) end)
end

Launch()
FollowStoryUntil(function() return State().idle and FindTappable("NotebookButton") end, "the study")
Expect(#placeAssets("0000_CalverinApartment") > 0, "the study's assets in memory while the player is there")
Tap("NotebookButton")
Tap("NotebookWindow/ActionButton")
WaitUntilGone("NotebookWindow")
FollowStoryUntil(function() return Story().location == "0001_TockWorkshop" and State().idle end, "the workshop")
ExpectEqual(placeAssets("0000_CalverinApartment"), {}, "the study's assets in memory in the workshop")
Expect(#placeAssets("0001_TockWorkshop") > 0, "the workshop's assets in memory while the player is there")
