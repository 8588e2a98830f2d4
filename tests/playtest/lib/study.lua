-- A quiet chapter for the windows of the shop and the settings: the study, one task and nothing said.

--- The script of a quiet chapter of the first season: the study, one task and nothing said. Its `options`: the `cost`
--- of the task in stars (1), its `action` (a simple one), the `newspaper` that ends the chapter, as the picture and
--- the keys of its title, article and author, and `more` functions.
function QuietChapterScript(chapter, options)
    options = options or {}
    local key = ("s01c%02d"):format(chapter)
    local newspaper = ""
    if options.newspaper then newspaper = ', f.Newspaper("' .. table.concat(options.newspaper, '", "') .. '")' end
    local action, cost = options.action or "f.SimpleAction()", options.cost or 1
    return ([[
function CreateChapter(f)
    return f.Chapter(1, ]] .. chapter .. ', "' .. key .. [[_title", Cast(f), {Place(f, APARTMENT)}, {}]] .. newspaper
        .. [[)
end
function CreateInvestigation(f)
    return f.Investigation(1, {f.Mission(1, "]] .. key .. '_mission_1", {0}, {' .. action .. "}, " .. cost .. [[)})
end
function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({StudyRemarks(f)}) end
function PrepareLocation() GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}) end) end
function StartInvestigation() end
function ApplyMission1Action0() ActionCompleted() end
]]) .. (options.more or "")
end

--- Before the start: the player stands in the study with one task of `cost` stars, timed when `seconds` is given.
function PrepareQuietStudy(player, cost, seconds)
    local action = seconds and ("f.ActionWithTimer(" .. seconds .. ", 's01c00_mission_1')") or nil
    Substitute("Streaming/Scripts/s01c00_new/script.txt", QuietChapterScript(0, {cost = cost, action = action, more = [[
function ApplyMission1Action0Start() end
function ApplyMission1Action0TimeUp() end
function ApplyMission1Action0Completed() ActionCompleted() end
]]}))
    PreparePlayer(player)
end

--- From the start to the study, with its panels within reach and the card of a new task gone by.
function LaunchIntoStudy(options)
    Launch(options)
    FollowStoryUntil(function() return State().idle and FindTappable("LivesPanel/Counter/Area") end, "the study")
    for _ = 1, 20 do
        if Find("NewMissionHint") then return WaitUntilGone("NewMissionHint") end
        Wait(0.1)
    end
end
