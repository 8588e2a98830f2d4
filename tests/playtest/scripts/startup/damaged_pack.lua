-- A damaged bundle of the game's own pack is named in the preloader's words, and each retry finds it again.
ExpectError("ConnectionErrorHandler")
local BUNDLE = "Bundles/62/Android/assets@x3"
Substitute(BUNDLE, string.rep("PK\3\4 not a bundle ", 200))
Start()
for attempt = 1, 2 do
    local retry = WaitUntil(function() return FindTappable("RetryArea") end, "the retry " .. attempt)
    local shown = table.concat(Texts(), "\n")
    Expect(shown:find(Localize("device_error_damaged_msg"):match("^[^{]*"), 1, true), "the words of the error")
    Expect(shown:find(BUNDLE, 1, true), "the bundle named")
    Expect(not shown:find(Localize("load_error_resources_request_failed_msg"), 1, true), "no word of the connection")
    -- Without the connection's icon the message stands in the middle of its frame, not in the icon's room.
    local message, frame = Find("MainPreloader/Error/Message"), Find("MainPreloader/Error/RetryFrame")
    Expect(math.abs(message.left + message.right - frame.left - frame.right) < 2, "the message in the middle")
    Shot("damaged_pack")
    ExpectEqual(State().application, "Starting", "the state")
    Tap(retry)
end
