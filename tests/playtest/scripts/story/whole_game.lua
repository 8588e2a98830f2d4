-- A new player goes on from the first start through the whole story and every level, touching only what the screen
-- shows; what lives in the game stays within bounds from the tenth level to the last.
-- long

local LAST_LEVEL = 120
--- Every tutorial of the game, each shown once on the way.
local TUTORIALS = 26

--- At rest in the location after a level: no window, no board, and the next level within reach.
local function atRest()
    local state = State()
    return state.screen == "Location" and state.idle and #state.windows == 0 and not Board() and FindTappable("PlayButton")
end

--- The most objects of each class, of all objects, of those outside the pool's idle views and of the heap, at rest
--- after each level from the 10th to the 20th, from the 10th to the 50th, from the 51st to the 60th, from the 61st to
--- the 90th and from the 91st to the 119th. The pool parks the idle views of a level in the field, and lets go of those
--- that have waited there for 15 minutes of the game's clock when a level stops, so that what is alive at rest swings
--- with where a level falls in that cycle, by up to 1,500 views, 12,000 objects and 7 MB of the heap; its highs, which
--- it reaches before it clears, are what must not climb. The classes are counted apart outside the pool's views
--- (`outside`) and in them (`pooled`).
local function newPeak() return {outside = {}, pooled = {}, objects = 0, outsideObjects = 0, heapMB = 0} end
local peaks = {first = newPeak(), early = newPeak(), late = newPeak(), settled = newPeak(), last = newPeak()}
local function noteHigh(highs, name, count) highs[name] = math.max(highs[name] or 0, count) end
local function notePeak(peak, figures)
    local outsideObjects = 0
    for name, count in pairs(figures.byClass) do
        local pooled, played = figures.pooledByClass[name] or 0, figures.playedByClass[name] or 0
        noteHigh(peak.outside, name, count - pooled - played)
        if pooled > 0 then noteHigh(peak.pooled, name, pooled) end
        outsideObjects = outsideObjects + count - pooled - played
    end
    peak.objects = math.max(peak.objects, figures.objects)
    peak.outsideObjects = math.max(peak.outsideObjects, outsideObjects)
    peak.heapMB = math.max(peak.heapMB, figures.heapMB)
end
local function notePeaks(level, figures)
    if level <= 20 then notePeak(peaks.first, figures) end
    if level <= 50 then notePeak(peaks.early, figures)
    elseif level <= 60 then notePeak(peaks.late, figures)
    elseif level <= 90 then notePeak(peaks.settled, figures)
    else notePeak(peaks.last, figures) end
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
        if level >= 10 and level < LAST_LEVEL then notePeaks(level, memory[level] or Memory()) end
    end
    if level == LAST_LEVEL and resting then return true end
    PlayOn()
end, "the last level", 20 * 3600)
Shot("end")

ExpectEqual({Story().season, Story().chapter, Story().progress}, {1, 2, 100}, "the end of the story")
ExpectEqual(Sql("SELECT COUNT(DISTINCT tutorialId), COUNT(*) FROM tutorial_complete"), TUTORIALS .. "|" .. TUTORIALS,
    "the tutorials completed, and their records")
ExpectSaveAgrees("at the end")

-- The field holds the pool's idle views, which come and go as above, and the two levels are played in different places,
-- so the scene outside the field may differ by what a place holds; the rest must not grow.
local before, after = memory[10], memory[60]
for _, level in ipairs {10, 50, 60} do
    local figures = memory[level]
    Print(("after level %d: %d objects, %d in the scene, %d in the field, %d of them pooled, heap %.1f MB, resident "
        .. "%.1f MB"):format(level, figures.objects, figures.sceneObjects, figures.fieldObjects, figures.pooledObjects,
        figures.heapMB, figures.residentMB))
end
local function outsideField(figures) return figures.sceneObjects - figures.fieldObjects end
Expect(outsideField(after) < outsideField(before) * 1.15, "the scene outside the field to stay within 15 %")
local first, early, late, settled, last = peaks.first, peaks.early, peaks.late, peaks.settled, peaks.last
Print(("highs after levels 10 to 50: %d objects, heap %.2f MB; after 51 to 60: %d objects, heap %.2f MB; after 61 to "
    .. "90: %d objects, heap %.2f MB; after 91 to 119: %d objects, heap %.2f MB"):format(early.objects, early.heapMB,
    late.objects, late.heapMB, settled.objects, settled.heapMB, last.objects, last.heapMB))
Print(("highs of the objects outside the pool's views after levels 10 to 20: %d; after 51 to 60: %d"):format(
    first.outsideObjects, late.outsideObjects))
-- What a leak keeps stays in the heap in use and among the objects alive, whatever the allocator does. Resident memory
-- is not that: it also holds what the allocator keeps free and has not handed back, which rises and falls by 10 MB and
-- more on a sound game, and so it may break a bound on one seed and hide a leak on another. Nor are the totals before
-- the 60th level: there the later levels' own content still comes in (the pool's views of their elements, and the
-- windows, texts and pooled animations met on the way), 5 to 15 % of the objects and 1.2 to 3.4 MB of the heap from the
-- levels 10 to 20 to 51 to 60, and up to 1 MB from 10 to 50 to 51 to 60, over fifty seeds, by where the pool's cycle
-- falls. Outside the pool's views the objects swing less: they grow by the later levels' content and the pooled
-- animations' deepest use, 4.6 to 12.0 % from the levels 10 to 20 to 51 to 60 over thirty-four seeds, and a leak of
-- some 30 objects a level over the 30 to 40 levels between the two breaks their bound. From the 61st level on the
-- totals move little: their highs over the levels 91 to 119 lie within -2.1 to +2.6 % and -0.57 to +0.49 MB of those
-- over 61 to 90 over thirty-two seeds; the windows end 29 levels apart, so that a leak of some 60 kB or 65 objects a
-- level breaks these bounds on every seed.
Expect(late.outsideObjects < first.outsideObjects * 1.15, "the high of the objects outside the pool's views to stay "
    .. "within 15 % from levels 10 to 20 to levels 51 to 60")
Expect(last.heapMB - settled.heapMB < 1, "the high of the heap in use to stay within 1 MB from levels 61 to 90 to "
    .. "levels 91 to 119")
Expect(last.objects < settled.objects * 1.04, "the high of the objects alive to stay within 4 % from levels 61 to 90 "
    .. "to levels 91 to 119")
-- Once the story is over, the place stays the same and so must the scene outside the field.
if memory[50].storyDone then
    Expect(math.abs(outsideField(after) - outsideField(memory[50])) <= 5, "the scene outside the field to stay the same "
        .. "from level 50 to 60: " .. outsideField(memory[50]) .. ", then " .. outsideField(after))
end
-- New kinds of elements and places bring their views and content with them, a few dozen objects of a class. What a
-- view makes on its first play, its skeletal director with the skeleton animation and the track that it plays, stays
-- with it: in the pool's views there are as many as have played since the pool last cleared, from a quarter of them to
-- nearly all, one to a view, and so the views bound them. Outside those views they come under the rule of every class.
local function climbing(highs, before)
    local found = {}
    for name, count in pairs(highs) do
        local was = before[name] or 0
        if count > was * 1.1 + 50 then table.insert(found, ("%s %d, then %d"):format(name, was, count)) end
    end
    return found
end
ExpectEqual(climbing(late.outside, early.outside), {}, "the classes outside the pool's views whose high after levels "
    .. "51 to 60 is more than 10 % and 50 above the one before")
ExpectEqual(climbing(late.pooled, early.pooled), {}, "the classes of the pool's views whose high after levels 51 to 60 "
    .. "is more than 10 % and 50 above the one before")
