-- Neither a download that a kill has cut short nor a copy that does not play spoils the next start.
local function intros() return Filter(DataFiles(), function(file) return file:find("^Temp/.*%.mp4$") end) end

SetServerFault("Remote/Video/", "Stall")
Start()
while #Containing(DataFiles(), "calverin.sqlite") == 0 do Step() end
SetWaitsForAnswers(false)
WaitUntil(function() return #Containing(ServerRequests(), "Remote/Video/") > 0 end, "the download", 3600)
Wait(1)
Kill()
ExpectEqual(intros(), {}, "intros after the kill")

SetServerFault("Remote/Video/", "None")
Start()
WaitFor("MainLaunchScreen/Play")
local intro = Expect(intros()[1], "a downloaded intro")
Quit()

-- A copy that is not the pack's own is fetched again at once.
local function fetches() return #Containing(ServerRequests(), "Remote/Video/") end
WriteData(intro, "<html>Not a video</html>")
local before = fetches()
Start()
WaitFor("MainLaunchScreen/Play")
Kill()
ExpectEqual(fetches(), before + 1, "the fetches of the intro after a copy that does not play")
ExpectEqual(ReadData(intro) == ReadPack("Remote/Video/Intro/" .. intro:match("[^/]+$")), true, "the pack's intro kept")

-- The pack's own copy is prepared without a fetch; the player checks again what it reads of it.
before = fetches()
Start()
WaitFor("MainLaunchScreen/Play")
Kill()
ExpectEqual(fetches(), before, "the fetches of the intro with the pack's own copy kept")

-- The copy waits while the intro is still to be seen, and goes at the first start after it has been.
ExpectEqual(#intros(), 1, "intros while the intro is to be seen")
SetPlayer("introShowed", true)
Start()
WaitForStartup()
ExpectEqual(intros(), {}, "intros once the intro has been seen")
