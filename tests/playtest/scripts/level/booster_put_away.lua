-- An aimed hammer is put away, unspent, by a tap anywhere off the board, at each edge of the screen; a tap on the board
-- still strikes. What lies above the board or beside it takes its own taps as before: the tutorial's cover, the
-- settings panel with the area around it, and a window.
PreparePlayer {level = 7}
SetLevel(8, "level 8\nmoves 30\ncolors 25 25 25 25 0 0\ncollect 30 Red Crystal\n" .. string.rep("\n. . . . . .", 6) .. "\n")
LaunchBeforeTutorials({level = 7, lives = 5}, "", "Hammer")
TapOnUntil(Board, "level 8", "StartLevelWindow/Play", "Windows/Continue", "PlayButton")

local function hammers() return Player().boosters.Hammer end
--- The first booster's button, once a tap would reach it.
local HAMMER = "GamePanelBooster/Button"

local function aim()
    Tap(HAMMER)
    WaitUntil(function() return Board().state == "BoosterActivating" end, "the hammer to be aimed")
    Wait(0.3)
end

-- The tutorial's cover catches a tap on the hammer, which it only shows, and one on the board, until the hint is
-- tapped away. The level that brings the hammer gives some.
ReadHint("hammer_0")
local given = hammers()
Expect(given > 0, "hammers to strike with")
Tap(Find(HAMMER))
Tap(Cell(2, 3))
Step(10)
ExpectEqual({Board().state, hammers()}, {"Playing", given}, "the board and the hammers under the tutorial's cover")
SkipHint("hammer_0")
WaitForTutorialEnd("Hammer")
WaitUntilGone("TutorialPopup")
WaitForBoard()

local size = ScreenSize()
local edges = {
    {"left", {x = 2, y = size.y / 2}}, {"right", {x = size.x - 2, y = size.y / 2}},
    {"top", {x = size.x / 2, y = size.y - 2}}, {"bottom", {x = size.x / 2, y = 2}},
}
for _, edge in ipairs(edges) do
    local name, point = table.unpack(edge)
    aim()
    Shot("aimed_" .. name)
    Tap(point)
    WaitUntil(function() return Board().state == "Playing" end, "a tap at the " .. name .. " edge to put the hammer away", 2)
    ExpectEqual(hammers(), given, "the hammers after a tap at the " .. name .. " edge")
end
Shot("put_away")

-- Tapped again, the hammer goes away too; aimed at the board, it strikes.
aim()
Tap(Find(HAMMER))
WaitUntil(function() return Board().state == "Playing" end, "a tap on the hammer to put it away", 2)
aim()
Tap(PlainCellNear(2, 3))
WaitForBoard()
ExpectEqual(hammers(), given - 1, "the hammers after a strike")
ExpectSaveAgrees("the hammer put away and struck")

-- The settings panel opens, closes at a tap beside it, and its buttons answer; the exit window above takes its taps.
PlayBestMove()
WaitForBoard()
Tap("GameSettingsButton")
WaitFor("GameSettingsPanel/Strip")
Wait(1)
Tap(Middle())
WaitUntilGone("GameSettingsPanel/Strip")
Wait(1)
ExpectEqual(Board().state, "Playing", "the board after a tap beside the settings panel")
Tap("GameSettingsButton")
Tap("GameSettingsPanel/Strip/Exit")
WaitForWindow("ExitLevel")
Tap("ExitLevelWindow/Continue")
WaitForBoard()
ExpectEqual({State().screen, Player().lives}, {"Game", 5}, "the level and the lives after staying")
