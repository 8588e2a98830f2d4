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

--- The most objects of each class, of all objects, of those outside the pools, of the heap and of the heap in use
--- outside the pools, at rest after each level from the 10th to the 20th, from the 10th to the 50th, from the 51st to
--- the 60th, from the 61st to the 90th and from the 91st to the 119th. Two pools keep what the game will want again.
--- The field's pool parks the idle views of a level there, and lets go of those that have waited for 15 minutes of the
--- game's clock when a level stops, so that what is alive at rest swings with where a level falls in that cycle, by up
--- to 1,500 views, 12,000 objects and 7 MB of the heap. The pool of tasks and animations keeps, for good, as many of
--- each as have ever run at once, so that the largest cascades of the later levels raise it in steps, by several
--- hundred objects and most of a megabyte. The board's contexts, too, keep an entity for each that the largest level so
--- far has made, which the level 91 raises by half a megabyte on some seeds. None of it is a leak, and all is counted
--- apart: the classes outside the pools (`outside`), those of the parked views (`pooled`), and the heap that the pools
--- and the contexts hold idle, which `Memory()` measures by dropping them in a copy of the game.
local function newPeak()
    return {outside = {}, pooled = {}, objects = 0, outsideObjects = 0, heapMB = 0, inUseMB = 0}
end
local peaks = {first = newPeak(), early = newPeak(), late = newPeak(), settled = newPeak(), last = newPeak()}
local function noteHigh(highs, name, count) highs[name] = math.max(highs[name] or 0, count) end
local function notePeak(peak, figures)
    local outsideObjects = 0
    for name, count in pairs(figures.byClass) do
        local pooled, played = figures.pooledByClass[name] or 0, figures.playedByClass[name] or 0
        local outside = count - pooled - played - (figures.waitingByClass[name] or 0)
        noteHigh(peak.outside, name, outside)
        if pooled > 0 then noteHigh(peak.pooled, name, pooled) end
        outsideObjects = outsideObjects + outside
    end
    peak.objects = math.max(peak.objects, figures.objects)
    peak.outsideObjects = math.max(peak.outsideObjects, outsideObjects)
    peak.heapMB = math.max(peak.heapMB, figures.heapMB)
    peak.inUseMB = math.max(peak.inUseMB, figures.heapMB - figures.idleMB)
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
        -- The windows are kept from their first opening on: the lives' window, which a player who has not yet run out
        -- of lives may first open only near the end, is looked at once before the bounds of the later levels begin.
        if level == 60 then
            Tap("LivesPanel/Counter/Area")
            WaitForWindow("Lives")
            Tap("LivesWindow/Close")
            WaitUntil(atRest, "the location at rest after the lives' window")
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

-- The field holds the pool's idle views, which come and go as above; the windows are kept from their first opening on,
-- whenever that comes (the lives' window may first open after the 50th level, and is opened at the 60th); the audio
-- sources wait, switched off, for the next sound, and since their pool never shrinks it holds as many as have ever
-- played at once, which the largest cascade so far raises for good; and the two levels are played in different places,
-- so the scene outside the field and the windows may differ by what a place holds. The rest must not grow.
local before, after = memory[10], memory[60]
for _, level in ipairs {10, 50, 60} do
    local figures = memory[level]
    Print(("after level %d: %d objects, %d in the scene, %d in the field, %d of them pooled, %d in idle audio "
        .. "sources, heap %.1f MB, resident %.1f MB"):format(level, figures.objects, figures.sceneObjects,
        figures.fieldObjects, figures.pooledObjects, figures.idleSoundObjects, figures.heapMB, figures.residentMB))
end
local function outsideField(figures) return figures.sceneObjects - figures.fieldObjects end
local function place(figures) return outsideField(figures) - figures.windowObjects - figures.idleSoundObjects end
Expect(place(after) < place(before) * 1.15, "the scene outside the field, the windows and the idle audio sources to "
    .. "stay within 15 %: " .. place(before) .. ", then " .. place(after))
local first, early, late, settled, last = peaks.first, peaks.early, peaks.late, peaks.settled, peaks.last
Print(("highs after levels 10 to 50: %d objects, heap %.2f MB; after 51 to 60: %d objects, heap %.2f MB; after 61 to "
    .. "90: %d objects, heap %.2f MB; after 91 to 119: %d objects, heap %.2f MB"):format(early.objects, early.heapMB,
    late.objects, late.heapMB, settled.objects, settled.heapMB, last.objects, last.heapMB))
Print(("highs of the objects outside the pools after levels 10 to 20: %d; after 51 to 60: %d; after 61 to 90: %d; "
    .. "after 91 to 119: %d"):format(first.outsideObjects, late.outsideObjects, settled.outsideObjects,
    last.outsideObjects))
Print(("highs of the heap in use outside the pools after levels 61 to 90: %.2f MB; after 91 to 119: %.2f MB"):format(
    settled.inUseMB, last.inUseMB))
-- What a leak keeps stays in the heap in use and among the objects alive, whatever the allocator does, and outside what
-- the pools hold idle. Resident memory is not that: it also holds what the allocator keeps free and has not handed
-- back, which rises and falls by 10 MB and more on a sound game, and so it may break a bound on one seed and hide a
-- leak on another. Nor are the totals: the pools' highs climb with the largest boards and cascades met so far, and
-- those of the levels 91 to 119 alone raised the heap by 1 to 1.3 MB on some seeds. Before the 60th level the later
-- levels' own content still comes in (the windows, texts and places met on the way): outside the pools the objects grow
-- by 6.1 to 11.1 % from the levels 10 to 20 to 51 to 60 over 81 seeds, and a leak of some 20 objects a level over
-- the 30 to 40 levels between the two breaks their bound. From the 61st level on, what is outside the pools and the
-- contexts hardly moves: over the levels 91 to 119 its highs lie 0.6 to 3.8 % of the objects and 0.04 to 0.29 MB of the
-- heap above those over 61 to 90, over the same seeds; the windows end 29 levels apart, so that a leak of some 16 kB or
-- 14 objects a level breaks these bounds on every seed.
Expect(late.outsideObjects < first.outsideObjects * 1.15, "the high of the objects outside the pools to stay within 15 "
    .. "% from levels 10 to 20 to levels 51 to 60")
Expect(last.inUseMB - settled.inUseMB < 0.5, "the high of the heap in use outside the pools to stay within 0.5 MB "
    .. "from levels 61 to 90 to levels 91 to 119")
Expect(last.outsideObjects < settled.outsideObjects * 1.06, "the high of the objects outside the pools to stay within "
    .. "6 % from levels 61 to 90 to levels 91 to 119")
-- Once the story is over, the place stays the same, and so must the scene outside the field, the windows and the idle
-- audio sources.
if memory[50].storyDone then
    Expect(math.abs(place(after) - place(memory[50])) <= 5, "the scene outside the field, the windows and the idle "
        .. "audio sources to stay the same from level 50 to 60: " .. place(memory[50]) .. ", then " .. place(after))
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
ExpectEqual(climbing(late.outside, early.outside), {}, "the classes outside the pools whose high after levels "
    .. "51 to 60 is more than 10 % and 50 above the one before")
ExpectEqual(climbing(late.pooled, early.pooled), {}, "the classes of the pool's views whose high after levels 51 to 60 "
    .. "is more than 10 % and 50 above the one before")
