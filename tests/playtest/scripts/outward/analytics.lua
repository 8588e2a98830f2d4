-- What the analytics hear of a level won and of the task that its star pays for.
local function params(event) return Map(Events("analytics", event), function(r) return r.params end) end
local function items(event, type) return Filter(params(event), function(p) return p.item_type == type end) end

SetLevel(6, "level 6\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 9 Red Crystal\n" .. string.rep("\n. . . . . . .", 7) .. "\n")
PrepareQuietStudy({level = 5, lives = 5}, 1)
LaunchIntoStudy()
StartNextLevel()
WinLevel()
local start, complete = params("level_start"), params("level_complete")
ExpectEqual({#start, #complete, #params("level_fail")}, {1, 1, 0}, "the level's events")
ExpectEqual({start[1].level_index, complete[1].level_index}, {6, 6}, "the level number")
Expect(complete[1].moves and complete[1].moves > 0, "the moves left in the completion")
ExpectEqual(Map(items("item_acquired", "Star"), function(p) return {p.amount, p.context, p.level, p.season, p.chapter} end),
            {{1, "Prize", "6", 1, 0}}, "the star won")
ExpectEqual(#items("item_spent", "Life"), 0, "lives spent on a won level")

DoMission()
ExpectEqual(Map(params("MissionActionStart"), function(p) return {p.season, p.chapter, p.missionNum, p.actionIndex} end),
            {{1, 0, 1, 0}}, "the task's start")
ExpectEqual(Map(items("item_spent", "Star"), function(p) return {p.amount, p.context} end), {{1, "StartMissionAction"}}, "the star spent")
WaitUntil(function() return params("MissionComplete")[1] end, "the task's completion")
ExpectEqual(#params("MissionActionComplete"), 1, "the action's completion")
