-- A new player gets from the preloader into the prologue, in either language.
for session, lang in ipairs {"en", "ru"} do
    Start {lang = lang}
    Step(20)
    Expect(#Containing(Texts(), Localize("main_preloader_loading")) > 0, "the preloader to speak")
    ExpectEqual(Localize("preloader_hint_0"), Localize("preloader_hint_0_tmp"), "a replaced text")
    Shot("preloader_" .. lang)
    WaitForStartup()
    ExpectEqual(State().session, session, "the session")
    ExpectEqual(State().runType, session == 1 and "First" or "Return", "the run type")
    Wait(3)
    Shot("launch_" .. lang)
    FollowStoryUntil(function() return State().application == "Working" end, "the story")
    ExpectEqual({Story().season, Story().chapter}, {1, 0}, "the chapter")
    Quit()
    MoveClock(60)
end
