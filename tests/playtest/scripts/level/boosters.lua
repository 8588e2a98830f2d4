-- Each booster: those taken along are spent when the level ends, those on the board when they strike.
local all = {"Bombs", "Explosive", "Hammer", "Moves", "Rainbow"}
PreparePlayer {level = 30}
for _, booster in ipairs(all) do SetBoosters(booster, 2) end
SetLevel(31, "level 31\nmoves 30\ncolors 25 25 25 25 0 0\ncollect 30 Red Crystal\n" .. string.rep("\n. . . . . .", 6) .. "\n")
LaunchIntoPrologueLevel()
WaitForBoard()
LeaveLevelForStudy()
Tap("PlayButton")
WaitForWindow("StartLevel")
for _, button in ipairs(FindAll("StartLevelWindow/Boosters/Button")) do Tap(button) end
Shot("chosen")
Tap("StartLevelWindow/Play")
WaitForBoard()
Shot("taken_along")

-- A tap on the other booster while one strikes changes nothing.
for place, booster in ipairs {"Hammer", "Explosive"} do
    local buttons = FindAll("GamePanelBooster/Button")
    Tap(buttons[place])
    Wait(1)
    Shot("aiming_" .. booster)
    Tap(PlainCellNear(2, 3))
    Tap(buttons[3 - place])
    WaitForBoard()
    ExpectEqual({Player().boosters.Hammer, Player().boosters.Explosive}, place == 1 and {1, 2} or {1, 1},
        "the boosters after the " .. booster .. " struck")
end
ExpectSaveAgrees("the boosters on the board")
Expect(PlayBoard(), "the bot to win")
WaitUntil(function() return not TryTap("EndLevelPopupWindow/Skip") and State().screen == "Location" end, "the location", 120)
ExpectEqual(Player().boosters, {Bombs = 1, Explosive = 1, Hammer = 1, Moves = 1, Rainbow = 1}, "the boosters")
ExpectSaveAgrees("the win")
