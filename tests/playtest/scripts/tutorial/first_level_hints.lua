-- The hints of the first level's tutorial leave the game panel's level, moves and goals in sight, and lie on the
-- screen, at every shape of it.
local PANEL = {"GamePanel/LevelNumber", "GamePanel/Moves", "GamePanel/MoveCount"}
local size
local readHint = ReadHint

function ReadHint(key)
    readHint(key)
    Shot(string.format("%s_%dx%d", key, size[1], size[2]))
    local hint = Find("TutorialPopup/Hint/Panel")
    Expect(OnScreen(hint), "the hint " .. key .. " on the screen")
    -- One hint is about the goals, which it highlights.
    local covered = key == "match3_3" and PANEL or {"GamePanel/Goals", table.unpack(PANEL)}
    for _, path in ipairs(covered) do
        Expect(not Overlap(hint, Find(path)), string.format("the hint %s clear of %s at %dx%d", key, path, size[1], size[2]))
    end
end

for _, shape in ipairs {{1920, 1080}, {1024, 768}, {2520, 1080}} do
    size = shape
    PreparePlayer {level = 0, lives = 5}
    BeginChapterOne("", "Match3")
    Launch {width = size[1], height = size[2]}
    TapOnUntil(Board, "level 1", "StartLevelWindow/Play", "Windows/Continue", "PlayButton")
    FollowLevelTutorials(1)
    Kill()
    RemoveData("")
end
