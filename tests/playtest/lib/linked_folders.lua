-- ○ PlayWithLinkedFolders(): starts the game once for each folder of the data folder that it empties or fills, with a
-- link in that folder's place to one beside it that holds the player's own files: the game removes the link, makes its
-- folder anew, and leaves the files that the link led to as they were, whether the intro is to be seen or not.
function PlayWithLinkedFolders()
    local INTRO = "Intro_en.mp4"
    local MINE = "the player's own"
    local cases = {
        {"Temp", "Elsewhere", {"Video/" .. INTRO, "notes.txt"}},
        {"Temp/Video", "../Elsewhere", {INTRO}},
        {"Cache", "Elsewhere", {"Incoming/1", "Bundles/assets/61"}},
        {"Cache/Incoming", "../Elsewhere", {"1"}},
        {"Cache/Bundles", "../Elsewhere", {"assets/61", "assets@x3/62"}},
    }
    local function elsewhere()
        local files = {}
        for _, file in ipairs(Filter(DataFiles(), function(file) return file:find("^Elsewhere/") end)) do
            files[#files + 1] = file .. (ReadData(file) == MINE and "" or ", changed")
        end
        return files
    end
    local function play(folder, target, planted, introShowed)
        RemoveData(folder)
        RemoveData("Elsewhere")
        local expected = {}
        for _, file in ipairs(planted) do
            WriteData("Elsewhere/" .. file, MINE)
            expected[#expected + 1] = "Elsewhere/" .. file
        end
        table.sort(expected)
        local parent = folder:match("^(.*)/[^/]+$")
        if parent then
            WriteData(parent .. "/placeholder", "")
            RemoveData(parent .. "/placeholder")
        end
        LinkData(folder, target)
        Start()
        WaitFor("MainLaunchScreen/Play")
        Quit()
        local what = folder .. (introShowed and " with the intro seen" or "")
        ExpectEqual(elsewhere(), expected, "the files that a link for " .. what .. " led to")
        if folder:find("^Temp") and not introShowed then
            ExpectEqual(ReadData("Temp/Video/" .. INTRO) == ReadPack("Remote/Video/Intro/" .. INTRO), true,
                "the intro fetched anew for " .. what)
        end
        if folder:find("^Cache") then
            ExpectEqual(ReadData("Cache/Bundles/assets/62") == ReadPack("Bundles/62/Android/assets"), true,
                "the bundle cached anew for " .. what)
        end
    end
    ServePack()
    for _, case in ipairs(cases) do play(case[1], case[2], case[3], false) end
    SetPlayer("introShowed", true)
    for _, case in ipairs(cases) do
        if case[1]:find("^Temp") then play(case[1], case[2], case[3], true) end
    end
end
