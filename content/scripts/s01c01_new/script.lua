-- Chapter 1: how the thief got in, and how he got out.

function CreateChapter(f)
    return f.Chapter(1, 1, "s01c01_title", Cast(f), {Place(f, APARTMENT), Place(f, WORKSHOP)},
        {f.KeyPointPage(1, "s01c01_page_1", {0}), f.KeyPointPage(2, "s01c01_page_2", {4}), f.KeyPointPage(3, "s01c01_page_3", {6})},
        f.Newspaper("EveningLantern", "s01c01_paper_title", "s01c01_paper_article", "s01c01_paper_author"),
        {f.ReturningNotificationsKeyPoint(0, {f.ReturningNotification("s01c01_remind_title", "s01c01_remind_text")})})
end

function CreateInvestigation(f)
    return f.Investigation(2, {
        f.Mission(1, "s01c01_mission_1", {0}, {f.SimpleAction()}, 1, {f.Speech({"s01c01_idle_1"})}),
        f.Mission(2, "s01c01_mission_2", {1}, {f.SimpleAction()}, 1),
        f.Mission(3, "s01c01_mission_3", {2}, {f.SimpleAction()}, 2),
        f.Mission(4, "s01c01_mission_4", {3}, {f.ActionWithTimer(60, "s01c01_wait_4")}, 2),
        f.Mission(5, "s01c01_mission_5", {4}, {f.SimpleAction()}, 2, {f.Speech({"s01c01_idle_5"})}),
        f.Mission(6, "s01c01_mission_6", {5}, {f.SimpleAction()}, 2),
        f.Mission(7, "s01c01_mission_7", {6}, {f.ActionWithTimer(120, "s01c01_wait_7")}, 3),
        f.Mission(8, "s01c01_mission_8", {7}, {f.SimpleAction()}, 3),
    })
end

function CreateInteractiveEnvironment(f)
    return f.InteractiveEnvironment({
        StudyRemarks(f),
        f.InteractiveLocation(WORKSHOP, {
            Remark(f, "CuckooClock", "s01c01_tap_cuckoo"),
            Remark(f, "DoorBell", "s01c01_tap_bell"),
            Remark(f, "Ledger", "s01c01_tap_ledger"),
            Remark(f, "TallClock", "s01c01_tap_clock", When(f, "<=", 5)),
        }),
    })
end

local function CosyStudy()
    States({"Fireplace", "Lit"}, {"Papers", "Tidied"}, {"Slipper", "Plain"}, {"EvidenceBoard", "Empty"})
end

function PrepareLocation()
    GoTo(APARTMENT, function()
        Stage({CALVERIN, "Talk_1"}, {RUVORA, "Talk_3"}, {TOCK, "Entrance"})
        MoveCamera("TalkView", 0)
        CosyStudy()
    end)
end

function StartInvestigation()
    ShowChapterTitle()
    Walk(TOCK, "Talk_2", 1.3)
    Dialog(function()
        Say(TOCK, "Worried", "s01c01_start_1")
        Say(RUVORA, "Surprised", "s01c01_start_2")
        Say(TOCK, "Angry", "s01c01_start_3")
        Gesture(CALVERIN, "Nod")
        Say(CALVERIN, "Default", "s01c01_start_4")
    end)
end

function ApplyMission1Action0()
    Together(function() Walk(RUVORA, "At_Cage") end, function() MoveCamera("Cage", 1) end)
    Customize("Cage")
    -- Back beside Mistress Tock, clear of the portraits at the study's left where the cage stands.
    Together(function() Walk(RUVORA, "Talk_3") end, function() MoveCamera("TalkView", 0.8) end)
    Dialog(function()
        Say(CALVERIN, "Thinking", "s01c01_cage_1")
        Say(TOCK, "Default", "s01c01_cage_2")
        Say(TOCK, "Happy", "s01c01_cage_3")
        Say(RUVORA, "Happy", "s01c01_cage_4")
        Say(TOCK, "Default", "s01c01_cage_5")
    end)
    ActionCompleted()
end

function ApplyMission2Action0()
    -- She makes room for him at the table, where he would stand in front of her.
    Together(function() Walk(CALVERIN, "At_Table") end, function() Walk(RUVORA, "On_Rug") end,
        function() Walk(TOCK, "Behind_Table") end, function() MoveCamera("Table", 1) end)
    CleanCustomize("Table")
    Customize("Table")
    MoveCamera("TableView", 0.8)
    Dialog(function()
        Say(CALVERIN, "Happy", "s01c01_table_1")
        Say(RUVORA, "Happy", "s01c01_table_2")
    end)
    ActionCompleted()
    OfferEnableNotifications()
end

function ApplyMission3Action0()
    GoTo(WORKSHOP, function()
        Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}, {TOCK, "Talk_2"})
        States({"HighWindow", "Broken"}, {"TallClock", "Shut"}, {"Clutter", "Strewn"}, {"Pedestal", "Empty"})
    end)
    ShowLocationCaption("s01c01_workshop", "s01c01_dusk")
    Walk(RUVORA, "At_Clutter")
    Dialog(function()
        Gesture(RUVORA, "Surprise")
        Say(RUVORA, "Surprised", "s01c01_workshop_1")
        Say(TOCK, "Angry", "s01c01_workshop_2")
        SetState("Clutter", "Tidied")
        Together(function() MoveCamera("Drummer", 0.8) end, function() Play("Drummer", "March") end,
            function() Say(RUVORA, "Surprised", "s01c01_drummer_1") end)
        Say(TOCK, "Happy", "s01c01_drummer_2")
        Together(function() Play("CuckooClock", "Cuckoo") end, function() Say(RUVORA, "Default", "s01c01_workshop_3") end)
        Gesture(CALVERIN, "Think")
        Say(CALVERIN, "Thinking", "s01c01_workshop_4")
        Say(TOCK, "Default", "s01c01_workshop_5")
        Say(TOCK, "Thinking", "s01c01_workshop_6")
    end)
    ActionCompleted()
end

function ApplyMission4Action0Start()
    Together(function() Walk(CALVERIN, "At_HighWindow") end, function() CameraTo("HighWindowView") end)
    Dialog(function()
        Say(CALVERIN, "Default", "s01c01_window_1")
    end)
    Pose(CALVERIN, "Think")
end

function ApplyMission4Action0TimeUp()
    ResetAnim(CALVERIN)
end

function ApplyMission4Action0Completed()
    -- He comes back from the window to tell the others what he found: on a wide screen, whoever talks there stands
    -- behind his portrait from the knees down.
    Together(function() Walk(CALVERIN, "Talk_1") end, function() MoveCamera("TalkView", 0.8) end)
    Dialog(function()
        Gesture(CALVERIN, "Point")
        Say(CALVERIN, "Thinking", "s01c01_sill_1")
        Say(RUVORA, "Thinking", "s01c01_sill_2")
        Say(CALVERIN, "Happy", "s01c01_sill_3")
    end)
    SetState("HighWindow", "Mended")
    -- Mistress Tock steps back to watch, where she stands clear of the choice's panel.
    Together(function() Walk(TOCK, "Talk_3") end, function() MoveCamera("Lamp", 0.8) end)
    Customize("Lamp")
    ActionCompleted()
end

function ApplyMission5Action0()
    -- They gather before the bench to look, low enough in the room that a 32:9 view of the bench clear of the choice's
    -- buttons takes in their heads; then Mistress Tock steps back, further back, where the balloon leaves her whole in
    -- the bench's view.
    Together(function() Walk(TOCK, "Talk_2") end, function() Walk(CALVERIN, "Bench_Watch_1") end,
        function() Walk(RUVORA, "Bench_Watch_2") end, function() MoveCamera("Workbench", 0.8) end)
    Customize("Workbench")
    Play("Pendulum", "Roll")
    Together(function() Walk(RUVORA, "At_Pendulum") end, function() Walk(TOCK, "Talk_3") end,
        function() Walk(CALVERIN, "Talk_1") end, function() MoveCamera("WorkbenchView", 0.8) end)
    Dialog(function()
        Say(RUVORA, "Default", "s01c01_clock_1")
        Gesture(TOCK, "Surprise")
        Say(TOCK, "Surprised", "s01c01_clock_2")
        Together(function() Walk(RUVORA, "At_TallClock") end, function() MoveCamera("TallClock", 1, 1.2) end)
        SetState("TallClock", "Open")
        Say(RUVORA, "Surprised", "s01c01_clock_3")
        Together(function() MoveCamera("TalkView", 0.8, 1) end, function()
            Gesture(CALVERIN, "Nod")
            Say(CALVERIN, "Happy", "s01c01_clock_4")
        end)
    end)
    GoTo(APARTMENT, function()
        Stage({CALVERIN, "Talk_1"}, {RUVORA, "Talk_2"})
        CosyStudy()
        SetCustomizableLock("Table", false)
    end)
    ShowLocationCaption("s01c01_study", "s01c01_late")
    ActionCompleted()
end

function ApplyMission6Action0()
    Together(function() Walk(RUVORA, "At_EvidenceBoard") end, function() MoveCamera("EvidenceBoard", 1) end)
    SetState("EvidenceBoard", "Pinned")
    Dialog(function()
        Say(CALVERIN, "Default", "s01c01_board_1")
        Gesture(RUVORA, "Think")
        Say(RUVORA, "Thinking", "s01c01_board_2")
        Say(CALVERIN, "Happy", "s01c01_board_3")
    end)
    ActionCompleted()
end

function ApplyMission7Action0Start()
    MoveCamera("Armchair", 0.8)
    Customize("Armchair")
    -- The camera comes along as he walks: the view that framed the choice may be too short to show him whole there.
    Together(function() Walk(CALVERIN, "At_Armchair") end, function() MoveCamera("ArmchairView", 0.8) end)
    Dialog(function()
        Say(CALVERIN, "Happy", "s01c01_paper_1")
    end)
end

function ApplyMission7Action0TimeUp()
    ShowAnimatedEmotion(CALVERIN, "Surprise", 1)
end

function ApplyMission7Action0Completed()
    MoveCamera("ArmchairView", 0.8)
    Dialog(function()
        Say(CALVERIN, "Angry", "s01c01_news_1")
        Say(RUVORA, "Worried", "s01c01_news_2")
        Say(CALVERIN, "Default", "s01c01_news_3")
    end)
    ActionCompleted()
end

function ApplyMission8Action0()
    Together(function() Walk(CALVERIN, "Talk_1") end, function() Walk(RUVORA, "Talk_2") end)
    MoveCamera("TalkView", 0.8)
    ZoomCamera(1.2, 0.6)
    Dialog(function()
        Say(RUVORA, "Thinking", "s01c01_conclusion_1")
        Gesture(CALVERIN, "Think")
        Say(CALVERIN, "Thinking", "s01c01_conclusion_2")
        Say(CALVERIN, "Happy", "s01c01_conclusion_3")
        Say(RUVORA, "Happy", "s01c01_conclusion_4")
    end)
    ZoomCamera(1, 0.6)
    ActionCompleted()
    InvestigationCompleted()
end

function ApplyMissionActionBeforeNextChapter()
    Dialog(function()
        Say(CALVERIN, "Default", "s01c01_next_1")
    end)
    Together(function() Walk(CALVERIN, "Entrance") end, function() Walk(RUVORA, "Centre") end)
end
