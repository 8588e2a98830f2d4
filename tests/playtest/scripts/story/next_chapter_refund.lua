-- The task that leads to the next chapter gives its star back when the game service refuses the change, and keeps it
-- when the service has taken it, even if the next chapter then fails to start; either failure is told.
Substitute("Streaming/Scripts/s01c01_new/script.txt", [[
function CreateChapter(f) return f.Chapter(1, 1, "s01c01_title", Cast(f), {Place(f, APARTMENT)}, {}) end
function CreateInvestigation(f)
    return f.Investigation(1, {f.Mission(1, "s01c01_mission_1", {0}, {f.SimpleAction()}, 1)})
end
function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({StudyRemarks(f)}) end
function PrepareLocation() GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}) end) end
function StartInvestigation() end
function ApplyMission1Action0() ActionCompleted() end
function ApplyMissionActionBeforeNextChapter() end
]])
Substitute("Streaming/Scripts/s01c02/script.txt", "function CreateChapter(f) return nil")
PreparePlayer {level = 5, lives = 5, stars = 1}
SetInvestigation("chapter", 1)
SetInvestigation("currentState", "InProgress")
SetInvestigation("completedMissions", "1")
SetInvestigation("isGotPrize", true)

local function savedStars() return tonumber(Sql("SELECT value FROM player_param WHERE key = 'stars'")) end
local function savedChapter() return Sql("SELECT value FROM investigation WHERE key = 'chapter'") end

local function startNextChapter()
    Tap("NotebookButton")
    WaitForWindow("Notebook")
    WaitFor("NotebookWindow/ActionButton/=" .. Localize("action_next_chapter_button"))
    Tap("NotebookWindow/ActionButton")
    WaitUntilGone("NotebookWindow")
end

-- The next chapter is broken, and so is its preload.
AllowError("Chapter preload failed")
LaunchIntoStudy()
FollowStoryUntilIdle()

-- The save refuses to be written, so the service refuses the change.
for _, change in ipairs {"INSERT", "UPDATE", "DELETE"} do
    Sql("CREATE TRIGGER refuse_" .. change .. " BEFORE " .. change .. " ON investigation BEGIN SELECT RAISE(ABORT, 'refused'); END")
end
ExpectError("Change chapter failed")
startNextChapter()
WaitForWindow("Alert")
ExpectEqual(Text("UIAlertWindow"), Localize("error_title") .. "\n" .. Localize("investigation_error_change_chapter_failed_msg")
    .. "\n" .. Localize("alert_button_ok"), "the alert of the refusal")
Tap("UIAlertWindow/Ok")
WaitUntil(function() return not State().window end, "the alert to close")
WaitUntil(function() return Player().stars == 1 and State().idle and FindTappable("NotebookButton") end, "the star back")
ExpectEqual({savedStars(), savedChapter()}, {1, "1"}, "the save after the refusal")

-- Now the service changes the chapter; the next one cannot start, and the star stays spent.
for _, change in ipairs {"INSERT", "UPDATE", "DELETE"} do Sql("DROP TRIGGER refuse_" .. change) end
startNextChapter()
WaitUntil(function() return savedChapter() == "2" end, "the service to change the chapter")
Wait(5)
ExpectEqual({savedStars(), Player().stars}, {0, 0}, "the star, taken once")
