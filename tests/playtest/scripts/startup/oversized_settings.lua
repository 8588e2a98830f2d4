-- The settings are read only from plain files of a bounded size. Files far larger than the game ever writes are damaged:
-- the start goes on with the defaults, as for any damaged file, and the preferences are written anew.
local padding = string.rep(" ", 2 * 1024 * 1024)
WriteData("preferences.json", '{"sound": 0, "padding": "' .. padding .. '"}')
WriteData("remote_settings.json", '{"SplitProgressBar": true, "padding": "' .. padding .. '"}')
Start()
WaitForStartup()
ExpectEqual(Find("DividedProgress"), nil, "a divided bar")
local fetches = Events("remote_settings", "fetched")
ExpectEqual(fetches[#fetches].code, 500, "the answer to the fetch")
WaitFor("MainLaunchScreen/Play")
Quit()
local preferences = ReadData("preferences.json")
Expect(#preferences < 10000 and not preferences:find('"sound"'), "preferences written anew, not " .. #preferences .. " bytes")
