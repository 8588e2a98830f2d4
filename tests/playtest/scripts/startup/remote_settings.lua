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
