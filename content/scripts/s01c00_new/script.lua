-- The prologue: the mouse is hired.

function CreateChapter(f)
    return f.Chapter(1, 0, "s01c00_title", Cast(f), {Place(f, APARTMENT)}, {f.KeyPointPage(1, "s01c00_page_1", {0})})
end

function CreateInvestigation(f)
    return f.Investigation(2, {
        f.Mission(1, "s01c00_mission_1", {0}, {f.SimpleAction()}, 1),
        f.Mission(2, "s01c00_mission_2", {1}, {f.SimpleAction()}, 1),
        f.Mission(3, "s01c00_mission_3", {2}, {f.SimpleAction()}, 1),
    })
end

function CreateInteractiveEnvironment(f)
    return f.InteractiveEnvironment({StudyRemarks(f)})
end

function PrepareLocation()
    GoTo(APARTMENT, function()
        Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"})
        MoveCamera("TalkView", 0)
        States({"Fireplace", "Cold"}, {"Papers", "Mess"}, {"Slipper", "Plain"}, {"EvidenceBoard", "Empty"})
    end)
end

function StartInvestigation()
    ShowLocationCaption("s01c00_study", "s01c00_time")
    Walk(RUVORA, "Talk_2")
    Dialog(function()
        Say(CALVERIN, "Default", "s01c00_start_1")
        Say(CALVERIN, "Happy", "s01c00_start_2")
    end)
    ShowInputNameWindow()
    Dialog(function()
        Say(RUVORA, "Happy", "s01c00_start_3")
        Gesture(CALVERIN, "Think")
        Say(CALVERIN, "Thinking", "s01c00_start_4")
    end)
    PlayLevel(true)
end

function ApplyMission1Action0()
    Walk(RUVORA, "At_Fireplace")
    SetState("Fireplace", "Lit")
    ShowAnimatedEmotion(RUVORA, "Heart", 1)
    Dialog(function()
        Say(RUVORA, "Happy", "s01c00_fire_1")
        Say(CALVERIN, "Happy", "s01c00_fire_2")
        Say(RUVORA, "Surprised", "s01c00_fire_3")
        Say(CALVERIN, "Default", "s01c00_fire_4")
    end)
    ActionCompleted()
end

function ApplyMission2Action0()
    Walk(RUVORA, "At_Papers")
    SetState("Papers", "Tidied")
    Dialog(function()
        Say(RUVORA, "Worried", "s01c00_papers_1")
        Gesture(CALVERIN, "Think")
        Say(CALVERIN, "Thinking", "s01c00_papers_2")
        Say(RUVORA, "Thinking", "s01c00_papers_3")
    end)
    ShowAnimatedEmotion(RUVORA, "Idea", 1)
    ActionCompleted()
end

function ApplyMission3Action0()
    Walk(RUVORA, "At_Slipper")
    SetState("Slipper", "Spoons")
    Dialog(function()
        Gesture(RUVORA, "Point")
        Say(RUVORA, "Happy", "s01c00_spoons_1")
        Gesture(CALVERIN, "Surprise")
        Say(CALVERIN, "Surprised", "s01c00_spoons_2")
        Gesture(CALVERIN, "Nod")
        Say(CALVERIN, "Happy", "s01c00_spoons_3")
        Together(function() ShakeCamera(0.5, 0.1, 12) end, function() Say(RUVORA, "Surprised", "s01c00_spoons_4") end)
        Say(CALVERIN, "Default", "s01c00_spoons_5")
    end)
    ActionCompleted()
    InvestigationCompleted()
end

function ApplyMissionActionBeforeNextChapter()
    Walk(RUVORA, "Entrance")
end
