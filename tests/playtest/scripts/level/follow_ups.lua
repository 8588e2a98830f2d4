-- What follows a win on the location: the rate prompt after the eighth level, the first riddle after the ninth.
local function level(number)
    SetLevel(number, "level " .. number .. "\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 3 Red Crystal\n"
        .. string.rep("\n. . . . . .", 6) .. "\n")
end

PreparePlayer {level = 7}
level(8)
level(9)
LaunchIntoPrologueLevel()
WinLevel()
WaitForWindow("RateApp")
Tap("RateAppNewWindow/Close")
WaitUntilGone("RateAppNewWindow")
-- No riddle comes to cover the location.
WaitUntil(function() return State().idle and FindTappable("PlayButton") and not Find("TutorialPopup") end, "the location")
ExpectSaveAgrees("the eighth level")

StartNextLevel()
WinLevel()
WaitUntil(function() return Containing(State().windows, "Enigma")[1] or Find("TutorialPopup") end, "the first riddle")
Expect(not Containing(State().windows, "RateApp")[1], "the rate prompt once")
ExpectEqual(Player().level, 9, "the level")
ExpectSaveAgrees("the ninth level")
