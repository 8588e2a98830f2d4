-- A file of the game's own pack that is gone is named as missing, with the place where it should be, and each retry
-- looks for it again, as for a damaged one: a character's bundle and the chapter's texts. A bundle that the server does
-- not have is still a matter of the connection: the server may be the wrong one, or not yet up to date.
ExpectError("ConnectionErrorHandler")
local BUNDLE = "Bundles/62/Android/calverin"

local function expectAlert(titleKey, messageKey, place, what)
    local retry = WaitUntil(function() return FindTappable("UIAlertWindow/Ok") end, "the alert " .. what, 60)
    local text = Text("UIAlertWindow")
    Expect(text:find(Localize(titleKey), 1, true), "the title of the alert " .. what)
    Expect(text:find(Localize(messageKey):match("^[^{]*"), 1, true), "the words of the alert " .. what)
    if place then Expect(text:find(place, 1, true), "the place in the alert " .. what) end
    ExpectEqual(State().application, "Starting", "the state " .. what)
    return retry
end

-- The chapter's texts go in both languages, so that the script may run in either.
local TEXTS = "Streaming/Localizations/s01c00_new/s01c00_"
local cases = {
    {what = "for the character's bundle", files = {BUNDLE}, place = BUNDLE},
    {what = "for the chapter's texts", files = {TEXTS .. "en.txt", TEXTS .. "ru.txt"},
     place = "Localizations/s01c00_new/s01c00_"},
}
for number, case in ipairs(cases) do
    local kept = {}
    for _, file in ipairs(case.files) do
        kept[file] = ReadPack(file)
        Substitute(file)
    end
    PreparePlayer {level = 3}
    Start()
    Tap(expectAlert("device_error_title", "device_error_missing_msg", case.place, case.what))
    if number == 1 then Shot("missing_file") end
    expectAlert("device_error_title", "device_error_missing_msg", case.place, case.what .. " after a retry")
    Kill()
    for file, bytes in pairs(kept) do Substitute(file, bytes) end
    RemoveData("")
end

local kept = ReadPack(BUNDLE)
Substitute(BUNDLE)
ServePack()
PreparePlayer {level = 3}
Start()
local retry = expectAlert("load_error_title", "application_error_startup_load_resources_request_failed_msg", nil,
    "for a bundle the server lacks")
Shot("missing_on_server")
Substitute(BUNDLE, kept)
Tap(retry)
FollowStoryUntil(function() return State().application == "Working" end, "the start once the server has the bundle")
