-- Damaged preferences cost nothing of the save: the game starts with the player's progress, and opens no second save
-- beside it, whatever the file holds.
local damages = {
    {"cut short", '{"use_internal": 1, "session_'},
    {"no record", '[1]'},
    {"empty", ''},
    {"binary", '\0\1\2\255'},
    {"a text for a number", '{"use_internal": "1"}'},
    {"a fraction for a number", '{"use_internal": {"float": "1"}}'},
    {"nothing for a number", '{"use_internal": null}'},
    {"a flag for a number", '{"use_internal": true}'},
    {"wrong types elsewhere", '{"use_internal": 1, "session_num": "many", "sound": "loud", "music": {"float": "x"}}'},
    {"the other folder", '{"use_internal": 0}'},
}
PreparePlayer {level = 7, cash = 1234}
Start()
WaitForStartup()
Quit()
for _, damage in ipairs(damages) do
    local what, text = damage[1], damage[2]
    WriteData("preferences.json", text)
    Start()
    WaitForStartup()
    WaitFor("MainLaunchScreen/Play")
    ExpectEqual({State().application, Player().level, Player().coins}, {"Ready", 7, 1234}, "the start with " .. what)
    ExpectEqual(ReadData("calverin.sqlite"), nil, "a save in the data folder after " .. what)
    Quit()
end
ExpectEqual(SavedPlayer().level, 7, "the saved level")
Expect(ReadData("preferences.json"):find('"use_internal":1', 1, true), "the choice of folder to be written again")
