-- The preloader's words wait for the remote settings, which choose its kind of bar, but start-up does not.
WriteData("remote_settings.json", '{"SplitProgressBar": true, "IntroOnPreloader": 1}')
Start()
WaitFor("DividedProgress")
WaitForStartup()
Quit()

SetServiceMode("remote_settings", "Stall")
Start()
Step(10)
Expect(Localize("preloader_hint_0") ~= Localize("preloader_hint_0_tmp"), "the texts to be as they were loaded")
WaitFor("MainLaunchScreen/Play")
ExpectEqual(Localize("preloader_hint_0"), Localize("preloader_hint_0_tmp"), "a replaced text")
Quit()

-- A damaged file and a refusing service both fail the fetch before the texts are loaded: start-up goes on with the
-- defaults and logs no error, the failure's words being read only when someone shows them.
WriteData("remote_settings.json", "{garbage")
SetServiceMode("remote_settings", "Answer")
Start()
WaitForStartup()
ExpectEqual(Find("DividedProgress"), nil, "a divided bar")
Quit()

RemoveData("remote_settings.json")
SetServiceMode("remote_settings", "Refuse")
Start()
WaitForStartup()
