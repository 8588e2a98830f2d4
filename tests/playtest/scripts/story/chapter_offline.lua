-- A next chapter whose bundles the server fails to send: the opening comics stay on the launch screen behind the alert
-- that asks to check the connection, and once the player confirms, the load is made again and the chapter starts.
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
ServePack()
local BUNDLE = "Bundles/62/Android/s01c02"
SetServerFault(BUNDLE, "ServerError")
-- The chapter's preload meets the fault first, and only logs it.
AllowError("Chapter preload failed")
ExpectError("ConnectionErrorHandler")
OpenNextChapterOffer()
Tap("NotebookWindow/ActionButton")

local ok = WaitUntil(function() return FindTappable("UIAlertWindow/Ok") end, "the alert of the failed load", 30)
WaitFor("UIAlertWindow/=" .. Localize("chapter_error_load_chapter_request_failed_msg"))
WaitFor("=" .. Localize("s01c02_origin_1"))
Shot("offline")
local asked = #Containing(ServerRequests(), BUNDLE)
Expect(asked > 0, "a request for the chapter's bundle")

SetServerFault(BUNDLE, "None")
Tap(ok)
FollowStoryUntil(function() return Story().chapter == 2 and Story().state ~= "NotStarted" end, "the chapter to start", 60)
Expect(#Containing(ServerRequests(), BUNDLE) > asked, "the bundle asked for again")
ExpectEqual(Story().location, "0002_LanternSquare", "the chapter's first location")
