-- A damaged character bundle of the game's own pack stops the start with an alert that names it, at the same step
-- and with the same retry as a bundle that the server sends damaged, instead of leaving the story unstarted.
ExpectError("ConnectionErrorHandler")
local BUNDLE = "Bundles/62/Android/calverin"
local bytes = ReadPack(BUNDLE)
local middle = math.floor(#bytes / 2)
Substitute(BUNDLE, bytes:sub(1, middle) .. string.rep("\0", 64) .. bytes:sub(middle + 65))
PreparePlayer {level = 3}

local function expectAlert(what)
    local retry = WaitUntil(function() return FindTappable("UIAlertWindow/Ok") end, "the alert " .. what, 60)
    local text = Text("UIAlertWindow")
    Expect(text:find(Localize("device_error_damaged_msg"):match("^[^{]*"), 1, true), "the words of the alert " .. what)
    Expect(text:find(BUNDLE, 1, true), "the bundle named " .. what)
    ExpectEqual(State().application, "Starting", "the state " .. what)
    return retry
end

Start()
Tap(expectAlert("at the start"))
Shot("damaged_character")
expectAlert("after a retry")
Kill()
Start()
expectAlert("after a restart")
