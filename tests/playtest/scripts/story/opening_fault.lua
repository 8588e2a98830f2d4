-- A chapter's opening that fails, for a fault of its script or for what it names that the content lacks, tells the
-- player so, rather than leaving the study with an empty casebook and no word. The save comes to no harm: once the
-- script is put right, the next start plays the opening again and the chapter goes on.
local SCRIPT = "Streaming/Scripts/s01c00_new/script.txt"
local OPENING = "function StartInvestigation%(%) end"
local faults = {
    {'function StartInvestigation() error("oops") end', "investigation_error_run_embedded_script_error_msg"},
    {'function StartInvestigation() StartDialog() Say(CALVERIN, "NoSuchFace", "study_globe") EndDialog() end',
        "investigation_error_investigation_start_failed_msg"},
    {'function StartInvestigation() Walk(CALVERIN, "Nowhere") end', "investigation_error_investigation_start_failed_msg"},
}

PreparePlayer {stars = 5}
AllowError("Start investigation error")
AllowError("Error on Call(StartInvestigation)")
AllowError("StartInvestigationTask#FailWithException")
AllowError("Emotion sprite not found")
for _, fault in ipairs(faults) do
    local opening, message = fault[1], fault[2]
    Substitute(SCRIPT, (QuietChapterScript(0):gsub(OPENING, opening)))
    Start()
    FollowStoryUntil(function() return State().window == "Alert" end, "the alert for " .. opening, 60)
    Expect(Text("UIAlertWindow"):find(Localize(message), 1, true), "the words of the alert for " .. opening)
    Tap("UIAlertWindow/Ok")
    ExpectEqual({Story().state, SavedPlayer().stars}, {"Starting", 5}, "the story and the save after " .. opening)
    Kill()
end

Substitute(SCRIPT, QuietChapterScript(0))
Start()
FollowStoryUntil(function() return Story() and Story().state == "InProgress" end, "the chapter once its script is put right")
WaitUntil(function() return Story().missions[1] == 1 end, "the first task")
