-- A bundle from the server that opens as a bundle but is not the one whose digest the pack publishes is refused as a
-- damaged download is, and never cached; a copy in the cache that is not the pack's is not used at a later start, but
-- fetched again. That the address is plain HTTP is said once in the log.
ExpectError("ConnectionErrorHandler")
local BUNDLE = "Bundles/62/Android/assets@x3"
local CACHED = "Cache/Bundles/assets@x3/62"
local whole = ReadPack(BUNDLE)
-- The same archive with a comment of its own: it opens and reads through, but its bytes are not the pack's.
local function forged(bytes)
    local comment = "made elsewhere"
    return bytes:sub(1, -3) .. string.char(#comment, 0) .. comment
end
local function fetches() return #Containing(ServerRequests(), BUNDLE) end
Substitute(BUNDLE, forged(whole))
ServePack()

Start()
local retry = WaitUntil(function() return FindTappable("RetryArea") end, "the retry", 40)
ExpectEqual({fetches(), State().application}, {3, "Starting"}, "the fetches and the state after the third attempt")
ExpectEqual(#Containing(DataFiles(), "Cache/Bundles/assets@x3/"), 0, "copies of the forged bundle in the cache")
ExpectEqual(#Containing(LogLines(), 'Get content failed with exception: FormatException: The bundle "assets@x3" is not '
    .. "the one that the pack publishes"), 3, "the refusals in the log")
Substitute(BUNDLE, whole)
Tap(retry)
WaitFor("MainLaunchScreen/Play")
ExpectEqual(ReadData(CACHED) == whole, true, "the pack's bundle in the cache")
ExpectEqual(#Containing(LogLines(), "over plain HTTP"), 1, "the lines that say the address is unprotected")
Quit()

WriteData(CACHED, forged(whole))
Start()
WaitFor("MainLaunchScreen/Play")
ExpectEqual(fetches(), 5, "the fetches after the forged copy in the cache")
ExpectEqual(ReadData(CACHED) == whole, true, "the pack's bundle in the cache again")
