-- Chapter 2: who took the nightingale, and how it gave him away.

function CreateChapter(f)
    return f.Chapter(1, 2, "s01c02_title", Cast(f), {Place(f, SQUARE)},
        {f.KeyPointPage(1, "s01c02_page_1", {0}), f.KeyPointPage(2, "s01c02_page_2", {2, 3}), f.KeyPointPage(3, "s01c02_page_3", {7})},
        f.Newspaper("EveningLantern", "s01c02_paper_title", "s01c02_paper_article", "s01c02_paper_author"),
        {f.ReturningNotificationsKeyPoint(0, {f.ReturningNotification("s01c02_remind_title", "s01c02_remind_text")})})
end

function CreateInvestigation(f)
    return f.Investigation(2, {
        f.Mission(1, "s01c02_mission_1", {0}, {f.SimpleAction()}, 2),
        f.Mission(2, "s01c02_mission_2", {1}, {f.SimpleAction()}, 3, {f.Speech({"s01c02_idle_2"})}),
        f.Mission(3, "s01c02_mission_3", {1}, {f.SimpleAction()}, 3),
        f.Mission(4, "s01c02_mission_4", {2, 3}, {f.ActionWithTimer(180, "s01c02_wait_4")}, 3),
        f.Mission(5, "s01c02_mission_5", {4}, {f.SimpleAction()}, 3),
        f.Mission(6, "s01c02_mission_6", {5}, {f.SimpleAction()}, 3),
        f.Mission(7, "s01c02_mission_7", {6}, {f.ActionWithTimer(300, "s01c02_wait_7")}, 3),
        f.Mission(8, "s01c02_mission_8", {7}, {f.SimpleAction()}, 4, {f.Speech({"s01c02_idle_8"})}),
        f.Mission(9, "s01c02_mission_9", {8}, {f.SimpleAction()}, 4),
    })
end

function CreateInteractiveEnvironment(f)
    return f.InteractiveEnvironment({
        f.InteractiveLocation(SQUARE, {
            Remark(f, "Glass", "s01c02_tap_glass"),
            Remark(f, "Ladder", "s01c02_tap_ladder"),
            Remark(f, "Poster", "s01c02_tap_poster"),
            Remark(f, "Postbox", "s01c02_tap_postbox"),
            Remark(f, "Crate", "s01c02_tap_crate", When(f, "<=", 8)),
        }),
    })
end

function PrepareLocation()
    GoTo(SQUARE, function()
        Stage({CALVERIN, "Talk_1"}, {RUVORA, "Talk_2"}, {ORWEN, "At_StreetLamp"}, {PENNYWHISTLE, "At_TeaStall"})
        States({"Glass", "Shards"}, {"StreetLamp", "Dark"}, {"Crate", "Shut"}, {"Bunting", "None"})
        SetAllInteractive(true)
        SetLock("Crate", false)
    end)
end

function StartInvestigation()
    ShowChapterTitle()
    ShowLocationCaption("s01c02_square", "s01c02_time")
    Dialog(function()
        Say(RUVORA, "Worried", "s01c02_start_1")
        Say(CALVERIN, "Default", "s01c02_start_2")
    end)
end

function ApplyMission1Action0()
    SetPlayerCharacter(RUVORA)
    Together(function() Walk(RUVORA, "At_Glass") end, function() MoveCamera("Glass", 1) end)
    Dialog(function()
        Gesture(RUVORA, "Point")
        Say(RUVORA, "Happy", "s01c02_glass_1")
        Say(CALVERIN, "Happy", "s01c02_glass_2")
    end)
    SetState("Glass", "Swept")
    SetPlayerCharacter(CALVERIN)
    ActionCompleted()
end

function ApplyMission2Action0()
    Together(function() Walk(ORWEN, "Talk_3") end, function() Walk(CALVERIN, "Talk_1") end, function() MoveCamera("Talk_3", 1) end)
    Dialog(function()
        Say(ORWEN, "Worried", "s01c02_orwen_1")
        Say(CALVERIN, "Default", "s01c02_orwen_2")
        Say(ORWEN, "Default", "s01c02_orwen_3")
        Gesture(ORWEN, "Point")
        Say(ORWEN, "Thinking", "s01c02_orwen_4")
    end)
    Walk(ORWEN, "At_StreetLamp")
    ActionCompleted()
end

function ApplyMission3Action0()
    MoveCamera("TeaStall", 1)
    Customize("TeaStall")
    Together(function() Walk(PENNYWHISTLE, "Talk_4") end, function() Walk(RUVORA, "Talk_2") end, function() MoveCamera("Centre", 1) end)
    Dialog(function()
        Say(PENNYWHISTLE, "Happy", "s01c02_tea_1")
        Say(RUVORA, "Surprised", "s01c02_tea_2")
        Say(PENNYWHISTLE, "Angry", "s01c02_tea_3")
        Say(PENNYWHISTLE, "Default", "s01c02_tea_4")
    end)
    Walk(PENNYWHISTLE, "At_TeaStall")
    ActionCompleted()
end

function ApplyMission4Action0Start()
    SetTo(TOCK, "Entrance")
    Show(TOCK)
    Together(function() Walk(TOCK, "At_Fountain") end, function() MoveCamera("FountainView", 1) end)
    Dialog(function()
        Say(TOCK, "Worried", "s01c02_fountain_1")
        Together(function() MoveCamera("TalkView", 0.8) end, function() Say(CALVERIN, "Default", "s01c02_fountain_2") end)
    end)
end

function ApplyMission4Action0TimeUp()
    ShowAnimatedEmotion(TOCK, "Idea", 1)
end

function ApplyMission4Action0Completed()
    -- Tock steps back to see the water run.
    Together(function() Walk(TOCK, "By_Fountain") end, function() MoveCamera("FountainView", 0.6) end)
    Customize("Fountain")
    CustomizableStatePlay("Fountain", "Appear")
    -- Back from where the choice framed the fountain, far enough that the lamplighter's head shows.
    MoveCamera("Centre", 0.8)
    Dialog(function()
        Say(TOCK, "Happy", "s01c02_pump_1")
    end)
    ActionCompleted()
end

function ApplyMission5Action0()
    SetTo(FITCH, "At_Crate")
    Show(FITCH)
    MoveCamera(FITCH, 1)
    ShowAnimatedEmotion(FITCH, "Music", 1.2)
    Together(function() Walk(FITCH, "Talk_3") end, function() Walk(CALVERIN, "Talk_1") end, function() MoveCamera("TalkView", 1) end)
    Dialog(function()
        Say(FITCH, "Yawn", "s01c02_fitch_1")
        Say(CALVERIN, "Default", "s01c02_fitch_2")
        Say(FITCH, "Happy", "s01c02_fitch_3")
        Say(FITCH, "Yawn", "s01c02_fitch_4")
    end)
    Walk(FITCH, "At_Crate")
    ActionCompleted()
end

function ApplyMission6Action0()
    FadeIn()
    SetState("Bunting", "Hung")
    SetEnd("Poster", "Paste")
    SetEnd("HallClock", "Eight")
    -- From here she is dressed for the Festival, and so are her portraits: her moods are the chapter's own.
    SetState(RUVORA, "Festival")
    MoveTo(RUVORA, "Talk_2")
    MoveCamera("Centre", 0)
    Delay(0.4)
    FadeOut()
    Dialog(function()
        Say(RUVORA, "spec:Worried", "s01c02_bunting_1")
        Say(CALVERIN, "Happy", "s01c02_bunting_2")
        Gesture(RUVORA, "Think")
        Say(RUVORA, "spec:Thinking", "s01c02_bunting_3")
        Gesture(CALVERIN, "Nod")
        Say(CALVERIN, "Default", "s01c02_bunting_4")
        Say(CALVERIN, "Surprised", "s01c02_bunting_5")
        Say(RUVORA, "spec:Happy", "s01c02_bunting_6")
    end)
    ActionCompleted()
end

function ApplyMission7Action0Start()
    -- Calverin and Tock go over to build it with him. There the player's detective stays in the bandstand's view at
    -- every screen, so that the end of its timer, which brings him into view where he is out of it, leaves the view
    -- and its pin where they are; and Tock, where he stands once it is built, is out of Orwen's way.
    Together(function() Walk(ORWEN, "At_Bandstand") end, function() Walk(CALVERIN, "Building_Bandstand") end,
        function() Walk(TOCK, "By_Bandstand_3") end, function() MoveCamera("BandstandView", 1) end)
    Dialog(function()
        Say(ORWEN, "Default", "s01c02_bandstand_1")
        Say(CALVERIN, "Happy", "s01c02_bandstand_2")
    end)
end

function ApplyMission7Action0TimeUp()
    ShowAnimatedEmotion(ORWEN, "Heart", 1)
end

function ApplyMission7Action0Completed()
    -- Those who built it gather round the bandstand, and stay there until the hour strikes; Mr Fitch joins them, away
    -- from the front, where the choice's buttons lie, and once it is chosen Mrs Pennywhistle comes out from her stall
    -- to see the crowd.
    Together(function() Walk(CALVERIN, "By_Bandstand_1") end, function() Walk(RUVORA, "By_Bandstand_2") end,
        function() Walk(TOCK, "By_Bandstand_3") end, function() Walk(FITCH, "By_Crate") end,
        function() MoveCamera("Bandstand", 0.6) end)
    Customize("Bandstand")
    Together(function() Walk(PENNYWHISTLE, "Before_Bandstand") end, function() MoveCamera("TownView", 0.8) end)
    Dialog(function()
        Say(PENNYWHISTLE, "Happy", "s01c02_stage_1")
    end)
    ActionCompleted()
end

function ApplyMission8Action0()
    -- Everyone comes to the middle for the hour but the lamplighter, who waits by his lamp.
    SetInteractive("Crate", false)
    Together(function() Walk(FITCH, "Talk_3") end, function() Walk(TOCK, "Hour_Tock") end,
        function() Walk(CALVERIN, "Talk_1") end, function() Walk(RUVORA, "Talk_2") end,
        function() Walk(PENNYWHISTLE, "Past_TeaStall") end, function() Walk(ORWEN, "At_StreetLamp") end,
        function() MoveCamera("TalkView", 1) end)
    Dialog(function()
        Say(CALVERIN, "Default", "s01c02_hour_1", RUVORA, nil, "spec:Default")
        Gesture(RUVORA, "Point")
        Say(RUVORA, "spec:Thinking", "s01c02_hour_2")
        Say(FITCH, "Worried", "s01c02_hour_3")
        Say(TOCK, "Angry", "s01c02_hour_4")
        Say(FITCH, "Angry", "s01c02_hour_5")
        Say(CALVERIN, "Happy", "s01c02_hour_6")
        -- The clock strikes and the crate opens under his last line, which the panel keeps until the next.
        MoveCamera("HallClock", 0.8)
        Play("HallClock", "Nine")
        MoveCamera("Crate", 1, 1.25)
        ShakeCamera(0.8, 0.08, 9)
        SetState("Crate", "Open")
        ShowAnimatedEmotion(FITCH, "Surprise", 1.2)
        -- By the crate the wider view would cross the square's edge, so the camera widens on the way to her, as far as
        -- the border lets it there, and the rest of the way on the way back to the middle.
        MoveCamera("ClockShopView", 0.8, 1)
        Gesture(PENNYWHISTLE, "Surprise")
        Say(PENNYWHISTLE, "Surprised", "s01c02_hour_7")
        Together(function() MoveCamera("TalkView", 0.8, 1) end, function() Say(FITCH, "Yawn", "s01c02_hour_8") end)
    end)
    Walk(FITCH, "Entrance", 0.7)
    Hide(FITCH)
    ActionCompleted()
end

function ApplyMission9Action0()
    -- Mrs Pennywhistle goes back to her stall from where she waited for the hour.
    Together(function() Walk(PENNYWHISTLE, "At_TeaStall") end, function() MoveCamera("StreetLamp", 1) end)
    SetState("StreetLamp", "Lit")
    Dialog(function()
        Say(ORWEN, "Happy", "s01c02_festival_1")
        -- From the lamp he passes behind Tock's head, so she speaks once he has joined them.
        Together(function() MoveCamera("TalkView", 1) end, function() Walk(ORWEN, "Talk_3") end)
        Say(TOCK, "Happy", "s01c02_festival_2")
        Gesture(CALVERIN, "Surprise")
        Say(CALVERIN, "Surprised", "s01c02_festival_3")
        Say(RUVORA, "spec:Happy", "s01c02_festival_4")
        Gesture(CALVERIN, "Nod")
        Say(CALVERIN, "Happy", "s01c02_festival_5")
    end)
    ActionCompleted()
    InvestigationCompleted()
end

function ApplyMissionActionBeforeNextChapter()
    ShowAnimatedEmotion(CALVERIN, "Music", 1)
end
