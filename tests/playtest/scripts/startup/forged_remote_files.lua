-- A remote file from the server that is not the one whose digest the pack publishes is refused as a damaged download
-- is, and never kept: the intro video that a new player is to see (the other language's, served as this one's), and a
-- page of the opening comics (the second page, served as the first). Once the server sends the pack's own, the alert's
-- confirmation fetches them again. A copy of a forged intro that an earlier start kept is not played, but fetched again.
ExpectError("ConnectionErrorHandler")
local VIDEO = "Remote/Video/Intro/"
local PAGE = "Remote/Comics/s01c00_new/Origin_1.jpg"
local function kept() return Containing(DataFiles(), "Temp/") end
local function fetches(path) return #Containing(ServerRequests(), path) end
local function refusals(path)
    return #Containing(LogLines(), 'The remote file "' .. path .. '" is not the one that the pack publishes')
end

-- Each language's intro is served as the other's, so that the one that the game plays is forged in either.
local own, forged = {}, {}
for _, size in ipairs {"", "480p_", "720p_"} do
    for language, other in pairs {en = "ru", ru = "en"} do
        local name = VIDEO .. "Intro_" .. size .. language .. ".mp4"
        local theOther = Expect(ReadPack(VIDEO .. "Intro_" .. size .. other .. ".mp4"), "an intro")
        own[name], forged[name] = ReadPack(name), theOther
    end
end
for name, bytes in pairs(forged) do Substitute(name, bytes) end
local ownPage = ReadPack(PAGE)
Substitute(PAGE, ReadPack("Remote/Comics/s01c00_new/Origin_2.jpg"))
ServePack()

Start()
local retry = WaitUntil(function() return FindTappable("RetryArea") or FindTappable("UIAlertWindow/Ok") end, "the alert")
-- The intro that this screen plays.
local intro = Containing(ServerRequests(), VIDEO)[1]:match("(Remote/Video/Intro/[^?]*)")
ExpectEqual(State().application, "Starting", "the state at the refused intro")
Expect(refusals(intro) >= 1, "a refusal of the intro")
ExpectEqual(kept(), {}, "what the temporary folder keeps of the forged intro")
Substitute(intro, own[intro])
Tap(retry)

-- The prologue's opening comics ask for their pages after the intro.
Tap("MainLaunchScreen/Play")
local ok = WaitUntil(function() return FindTappable("UIAlertWindow/Ok") end, "the alert of the refused page", 120)
Expect(refusals(PAGE) >= 1, "a refusal of the page")
ExpectEqual(ReadData(kept()[1] or "") == own[intro], true, "the pack's intro kept")
ExpectEqual(#kept(), 1, "the files kept")
Substitute(PAGE, ownPage)
local pageFetches = fetches(PAGE)
Tap(ok)
FollowStoryUntil(function() return Story() and Story().state ~= "NotStarted" end, "the prologue", 120)
Expect(fetches(PAGE) > pageFetches, "the page asked for again")
local refused = refusals(PAGE)
Kill()

-- A forged copy that an earlier start kept is not played: it is fetched again, and the pack's own takes its place.
local copy = kept()[1]
WriteData(copy, forged[intro])
SetPlayer("introShowed", false)
local introFetches = fetches(intro)
Start()
WaitForStartup()
ExpectEqual(fetches(intro), introFetches + 1, "the fetches of the intro after the forged copy")
ExpectEqual(ReadData(copy) == own[intro], true, "the pack's intro kept again")
ExpectEqual(refusals(PAGE), refused, "no more refusals of the page")
