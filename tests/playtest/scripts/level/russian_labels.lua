-- In Russian the words on the level's screens say what their controls do: the ribbon holds "Уровень" and the level's
-- number together in its middle, as it holds "Level"; the out-of-moves offer's button adds moves rather than reading as
-- the start button's "Играть"; and full lives read as full, not as "all".
PrepareQuietStudy {level = 15, cash = 1000}
SetLevel(16, "level 16\nmoves 1\ncolors 25 25 25 25 0 0\ncollect 900 Red Crystal\n" .. string.rep("\n. . . . . .", 6) .. "\n")
LaunchIntoStudy {lang = "ru", width = 1920, height = 1080}
ExpectEqual(Player().lives, 5, "full lives")
ExpectEqual(Text("LocationHud/LivesPanelElement/LivesPanel"), "Полные\n5", "the lives panel with full lives")
Shot("full_lives")
Tap("PlayButton")
WaitForWindow("StartLevel")
ExpectEqual(Text("StartLevelWindow/Play"), "Играть", "the start button")
Tap("StartLevelWindow/Play")
WaitForBoard()

local ribbon = Find("GamePanel/Plaque/Ribbon")
local word, number
for _, label in ipairs(FindAll("Level")) do
    if label.path:find("/Ribbon/", 1, true) then word = label end
end
for _, label in ipairs(FindAll("LevelNumber")) do
    if label.path:find("/Ribbon/", 1, true) then number = label end
end
ExpectEqual({word.text, number.text}, {"Уровень", "16"}, "the ribbon's word and number")
local middle = (ribbon.left + ribbon.right) / 2
local pair = (word.textLeft + number.textRight) / 2
Expect(math.abs(pair - middle) <= 2, "the ribbon's word and number to stand in its middle, at " .. middle .. ", not at " .. pair)
Expect(word.textRight < number.textLeft, "the word before the number")

Expect(not PlayBoard(), "the moves to run out")
WaitForWindow("AddMoves")
Shot("add_moves")
local buy = Text("AddMovesWindow/Buy")
Expect(buy:find("Добавить ходы", 1, true) and not buy:find("Играть", 1, true), "the offer's button to add moves: " .. buy)
