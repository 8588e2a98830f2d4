-- A quiet chapter in the study, for the windows of the shop and the settings and for play-tests of the story.

--- The script of a quiet chapter of the first season: the study, one task and nothing said. Its `options`: the `cost`
--- of the task in stars (1), its `action` (a simple one), or else the `missions`, as the code of each task; the `newspaper`
--- that ends the chapter, as the picture and the keys of its title, article and author; and `more` functions, which
--- come last and so replace any of the same name. The first action of each task just completes it.
function QuietChapterScript(chapter, options)
    options = options or {}
    local key = ("s01c%02d"):format(chapter)
    local newspaper = ""
    if options.newspaper then newspaper = ', f.Newspaper("' .. table.concat(options.newspaper, '", "') .. '")' end
    local action, cost = options.action or "f.SimpleAction()", options.cost or 1
    local missions = options.missions or {'f.Mission(1, "' .. key .. '_mission_1", {0}, {' .. action .. "}, " .. cost .. ")"}
    local completions = ""
    for number = 1, #missions do
        completions = completions .. "function ApplyMission" .. number .. "Action0() ActionCompleted() end\n"
    end
    return ([[
function CreateChapter(f)
    return f.Chapter(1, ]] .. chapter .. ', "' .. key .. [[_title", Cast(f), {Place(f, APARTMENT)}, {}]] .. newspaper
        .. [[)
end
function CreateInvestigation(f)
    return f.Investigation(1, {]] .. table.concat(missions, ", ") .. [[})
end
function CreateInteractiveEnvironment(f) return f.InteractiveEnvironment({StudyRemarks(f)}) end
function PrepareLocation() GoTo(APARTMENT, function() Stage({CALVERIN, "Talk_1"}, {RUVORA, "Entrance"}) end) end
function StartInvestigation() end
]]) .. completions .. (options.more or "")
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

local function reachStudy()
    FollowStoryUntil(function() return State().idle and FindTappable("LivesPanel/Counter/Area") end, "the study")
end

--- Follows the story to the study, with its panels within reach, and lets the scene settle there for `seconds` (1).
function SettleInStudy(seconds)
    reachStudy()
    Wait(seconds or 1)
end

--- Waits until the card of a new task, which may come a moment after the study is reached, has gone by.
function LetNewTaskCardPass()
    for _ = 1, 20 do
        if Find("NewMissionHint") then return WaitUntilGone("NewMissionHint") end
        Wait(0.1)
    end
end

--- From the start to the study, with its panels within reach and the card of a new task gone by.
function LaunchIntoStudy(options)
    Launch(options)
    reachStudy()
    LetNewTaskCardPass()
end
