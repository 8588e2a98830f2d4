-- The preload of the next chapter, which begins as soon as the story nears its chapter's end, says in the log what
-- stopped it, and play goes on: its script not there, a script without the chapter's data, data that the chapter
-- cannot be made of, and a bundle that the server fails to send.
local NEXT = "Streaming/Scripts/s01c02/script.txt"
local script = ReadPack(NEXT)
local cases = {
    {"no script", nil, nil, "code=26, description=Prepare load failed"},
    {"no chapter data", "function CreateInvestigation(f) end", nil,
        "code=10, description=Exception while getting chapter data from ES."},
    {"nobody in the chapter", (script:gsub("Cast%(f%)", "{}")), nil,
        "code=11, description=Exception while creating chapter model by data from ES."},
    {"a bundle not sent", script, "Bundles/62/Android/s01c02", "code=25, description=Can't load resources for chapter"},
}
for _, case in ipairs(cases) do
    local what, text, bundle, complaint = case[1], case[2], case[3], case[4]
    local line = "Chapter preload failed: Error{domain=Tolvo.Calverin.Chapter, " .. complaint
    Substitute("Streaming/Scripts/s01c01_new/script.txt", QuietChapterScript(1))
    PreparePlayer()
    BeginChapterOne()
    Substitute(NEXT, text)
    if bundle then
        ServePack()
        SetServerFault(bundle, "ServerError")
    end
    ExpectError(line)
    LaunchIntoStudy()
    WaitUntil(function() return #Containing(LogLines(), line) > 0 end, "the preload to fail for " .. what, 30)
    ExpectEqual(Story().chapter, 1, "the chapter after " .. what)
    Expect(State().idle, "play going on after " .. what)
    Kill()
    RemoveData("")
    if bundle then SetServerFault(bundle, "None") end
end
Substitute(NEXT, script)
