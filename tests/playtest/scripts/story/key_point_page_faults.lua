-- A page of the story so far that the server does not have, or sends damaged, leaves the launch screen of the next
-- location without its picture and its words: the screen shows its frame, the launch button comes once the location
-- has loaded, and the player goes on there. The page that the server sends whole is shown with its description.
local PAGE = "Remote/Comics/s01c01_new/KeyPoint_1.jpg"
local own = ReadPack(PAGE)
Substitute("Streaming/Scripts/s01c01_new/script.txt", QuietChapterScript(1, {more = [[
function CreateChapter(f)
    return f.Chapter(1, 1, "s01c01_title", Cast(f), {Place(f, APARTMENT), Place(f, WORKSHOP)},
        {f.KeyPointPage(1, "s01c01_page_1", {0})})
end
function ApplyMission1Action0() ChangeLocation(WORKSHOP) ActionCompleted() end
]]}))
AllowError("Failed with error")
AllowError("Load images for key point comics")

local cases = {
    {"whole", own, true},
    {"missing", nil, false},
    {"damaged", "not a picture", false},
}
for _, case in ipairs(cases) do
    local what, bytes, shown = case[1], case[2], case[3]
    Substitute(PAGE, bytes)
    ServePack()
    PreparePlayer {level = 5, lives = 5, stars = 5}
    SetInvestigation("chapter", 1)
    SetInvestigation("currentState", "InProgress")
    LaunchIntoStudy()
    FollowStoryUntilIdle()
    Tap("NotebookButton")
    WaitForWindow("Notebook")
    Tap("NotebookWindow/ActionButton")
    WaitFor("LocationLaunchPreloader/Launch")
    Wait(1)
    local description = Localize("s01c01_page_1")
    ExpectEqual({Texts()[1] == description, State().windows,
        #Containing(LogLines(), "Load images for key point comics s01c01 failed") > 0},
        {shown, {}, not shown}, "the launch screen with a page " .. what)
    Shot("key_point_page_" .. what)
    Tap("LocationLaunchPreloader/Launch")
    FollowStoryUntil(function() return State().idle and FindTappable("NotebookButton") end, "the workshop after " .. what)
    ExpectEqual(Story().location, "0001_TockWorkshop", "the location after a page " .. what)
    Kill()
    RemoveData("")
end
