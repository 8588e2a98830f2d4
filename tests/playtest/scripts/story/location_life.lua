-- A study in which the player taps, restyles and waits.
local STORY = [[
function CreateChapter(f) return f.Chapter(1, 0, "s01c00_title", Cast(f), {Place(f, APARTMENT)}, {}) end

function CreateInvestigation(f)
    return f.Investigation(1, {f.Mission(1, "s01c00_mission_1", {0}, {f.SimpleAction()}, 1, {f.Speech({"s01c00_start_2"})})})
end

function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({StudyRemarks(f)}) end

function PrepareLocation()
    GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}) end)
end

function StartInvestigation()
    Walk(RUVORA, "Talk_2")
    Customize("Armchair")
end
]]

local function storedVariant() return tonumber(Sql("select state from customizable_item")) end

Substitute("Streaming/Scripts/s01c00_new/script.txt", STORY)
PreparePlayer()
Launch()
FollowStoryUntil(function() return State().window == "Customization" end, "the window", 40)
Wait(1)

local function choose(variant, button)
    WaitForWindow("Customization")
    Tap(FindAll("CustomizationPanel/Area")[variant])
    Wait(1)
    Shot(button)
    Tap(button)
    WaitUntil(function() return not State().window end, "the window to close")
    Wait(2)
end

local function holdUntil(object, shown)
    local point = Find(object)
    Press(point)
    WaitFor(shown, 2)
    Wait(0.4)
    Shot(shown)
    return point
end

choose(2, "CustomizationConfirmButton")
ExpectEqual(storedVariant(), 2, "the story's choice")

local point = holdUntil("Armchair", "CustomizationArrow")
WaitForWindow("Customization")
Release(point)
choose(3, "CustomizationCancelButton")
ExpectEqual(storedVariant(), 2, "the choice after a cancel")
Expect(Find("Armchair/Variant2") and not Find("Armchair/Variant3"), "the cancel to bring the old look back")

Release(holdUntil("Globe", "CustomizationNotAllowedLabel"))

local function waitForSpeech(key, timeout)
    WaitUntil(function() return Containing(Texts(), Localize(key):sub(1, 12))[1] end, key, timeout)
end
waitForSpeech("s01c00_start_2", 600)

Tap("Globe")
waitForSpeech("study_globe")
Wait(0.5)
Shot("remark")

-- Once confirmed, the window takes no second answer: what it stores is what the armchair shows.
point = holdUntil("Armchair", "CustomizationArrow")
WaitForWindow("Customization")
Release(point)
Tap(FindAll("CustomizationPanel/Area")[1])
Wait(1)
Tap("CustomizationConfirmButton")
Step(2)
Expect(TryTap("CustomizationCancelButton"), "the cancel button within reach while the window closes")
Step(2)
TryTap("CustomizationConfirmButton")
WaitUntil(function() return not State().window end, "the window to close")
Wait(2)
ExpectEqual(storedVariant(), 1, "the confirmed choice")
Expect(Find("Armchair/Variant1") and not Find("Armchair/Variant2"), "the confirmed look")

-- The player's own choice is kept, and a restart shows it.
point = holdUntil("Armchair", "CustomizationArrow")
WaitForWindow("Customization")
Release(point)
choose(3, "CustomizationConfirmButton")
ExpectEqual(storedVariant(), 3, "the player's choice")

Kill()
Launch()
WaitFor("Armchair/Variant3")
Expect(not Find("Armchair/Variant2"), "only the chosen look")
