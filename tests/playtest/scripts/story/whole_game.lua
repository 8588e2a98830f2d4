-- A new player goes on from the first start through the whole story and every level, touching only what the screen
-- shows; what lives in the game stays as it was from the tenth level to the sixtieth.
-- long

local LAST_LEVEL = 120
--- Every tutorial of the game, each shown once on the way.
local TUTORIALS = 26

--- At rest in the location after a level: no window, no board, and the next level within reach.
local function atRest()
    local state = State()
    return state.screen == "Location" and state.idle and #state.windows == 0 and not Board() and FindTappable("PlayButton")
end

Launch()
local memory, level, resting = {}, nil, false
WaitUntil(function()
    if Player().level ~= level then level, resting = Player().level, false end
    if not resting and atRest() then
        resting = true
        if level % 10 == 0 then ExpectSaveAgrees("after level " .. level) end
        if level == 10 or level == 50 or level == 60 then
            Wait(5)
            memory[level] = Memory()
            memory[level].storyDone = Story().progress == 100
        end
    end
    if level == LAST_LEVEL and resting then return true end
    PlayOn()
end, "the last level", 20 * 3600)
Shot("end")

ExpectEqual({Story().season, Story().chapter, Story().progress}, {1, 2, 100}, "the end of the story")
ExpectEqual(Sql("SELECT COUNT(DISTINCT tutorialId), COUNT(*) FROM tutorial_complete"), TUTORIALS .. "|" .. TUTORIALS,
    "the tutorials completed, and their records")
ExpectSaveAgrees("at the end")

-- The field keeps the last board hidden until the next, whatever its size, and the two levels are played in different
-- places, so the scene outside the field may differ by what a place holds; the rest must not grow.
local before, after = memory[10], memory[60]
for _, level in ipairs {10, 50, 60} do Print("after level " .. level .. ": " .. Show(memory[level])) end
local function outsideField(figures) return figures.sceneObjects - figures.fieldObjects end
Expect(outsideField(after) < outsideField(before) * 1.15, "the scene outside the field to stay within 15 %")
Expect(after.residentMB - before.residentMB < 8, "resident memory to stay within 8 MB")
-- Once the story is over, the place stays the same and so must the scene outside the field.
if memory[50].storyDone then
    Expect(math.abs(outsideField(after) - outsideField(memory[50])) <= 5, "the scene outside the field to stay the same "
        .. "from level 50 to 60: " .. outsideField(memory[50]) .. ", then " .. outsideField(after))
end
