-- A bundle whose download arrives whole but is no bundle, cut short or no archive at all, is fetched again after 5 s
-- and after 10 s more. Once three attempts have failed the start says that the game's files could not be fetched, and
-- the player's retry fetches the bundle anew.
ExpectError("ConnectionErrorHandler")
local BUNDLE = "Bundles/62/Android/assets@x3"
local whole = ReadPack(BUNDLE)
Substitute(BUNDLE, whole:sub(1, math.floor(#whole / 2)))
ServePack()
local function fetches() return #Containing(ServerRequests(), BUNDLE) end
local function awaitFetch(count)
    WaitUntil(function() return fetches() >= count end, "fetch " .. count, 30)
    ExpectEqual(fetches(), count, "the fetches")
    return Frame()
end

Start()
local first = awaitFetch(1)
Substitute(BUNDLE, string.rep("PK\3\4 not a bundle ", 200))
local second = awaitFetch(2)
local third = awaitFetch(3)
for _, wait in ipairs({{second - first, 5}, {third - second, 10}}) do
    Expect(wait[1] >= wait[2] * 60 and wait[1] < (wait[2] + 1) * 60, "a wait of " .. wait[2] .. " s, not " .. wait[1] .. " frames")
end

local retry = WaitUntil(function() return FindTappable("RetryArea") end, "the retry", 30)
ExpectEqual({fetches(), State().application}, {3, "Starting"}, "the fetches and the state after the third attempt")
Expect(table.concat(Texts(), "\n"):find(Localize("load_error_resources_request_failed_msg"), 1, true), "the words of the alert")
Shot("bundle_not_fetched")
Substitute(BUNDLE, whole)
Tap(retry)
WaitFor("MainLaunchScreen/Play")
ExpectEqual(fetches(), 4, "the fetches after the retry")
