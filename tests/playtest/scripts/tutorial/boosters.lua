-- The start window shows each booster once, and the tap that it asks for selects it.
PreparePlayer()
for _, case in ipairs {{12, "Bombs", "bombs_0", 3}, {17, "Rainbow", "rainbow_0", 1}, {19, "Moves", "moves_0", 2}} do
    local level, booster, key, place = table.unpack(case)
    LaunchBeforeTutorials({level = level, lives = 5}, "", booster)
    TapOnUntil(function() return Find("StartLevelWindow") end, "the start window", "Windows/Continue",
        "BoosterUnlockedWindow/Continue", "PlayButton")
    ReadHint(key)
    Expect(not FindTappable("StartLevelWindow/Play"), "the rest of the window to be covered")
    Tap(FindAll("StartLevelWindow/Boosters/Button")[place])
    WaitForTutorialEnd(booster)
    Tap("StartLevelWindow/Play")
    WaitForBoard()
    Kill()
end
