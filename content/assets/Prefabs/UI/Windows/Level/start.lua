-- The window before a level. Before a replay, Calverin thinks of the life that the last attempt has cost.
local c = require "kit.palette"
local d = require "kit.draw"
local items = require "_level_items"
local m = require "kit.motion"
local parts = require "_parts"
local ui = require "kit.ui"

local NORMAL, REPLAY, UNLIMITED = 1, 2, 4

-- The thought

local function puffs(circles)
    local shapes = map(circles, function(circle) return d.circle(table.unpack(circle)) end)
    return d.shadow({
        map(shapes, function(shape) return d.stroke(shape, "#5a3a4a", 9) end),
        map(shapes, function(shape) return d.fill(shape, c.parchment) end),
        map(circles, function(circle) return d.fill(d.circle(circle[1] - 2, circle[2] - circle[3] * 0.1, circle[3] * 0.88), c.cream) end),
    }, 5)
end

sprite("Thought", {400, 320}, puffs {{0, 0, 96}, {-100, 8, 58}, {-62, -56, 60}, {18, -68, 58}, {88, -36, 60}, {98, 34, 54}, {34, 66, 54}, {-48, 62, 54}})
sprite("ThoughtDot", {90, 90}, puffs {{0, 0, 20}})

local HEART = "M0 74C-30 48-84 16-84-28C-84-72-26-84 0-40C26-84 84-72 84-28C84 16 30 48 0 74Z"
local CRACK = "M0-100V-40L-14-16L12 6L-10 32L0 52V100"
local heart = {d.solid(HEART, c.red, {line = 5, bevel = 7}), d.gleam(-48, -42, 20, 10)}

sprite("WholeHeart", {200, 200}, heart)
for name, side in pairs {HeartLeft = -100, HeartRight = 100} do
    sprite(name, {200, 200}, d.clip(CRACK .. ("H%dV-100Z"):format(side), {heart, d.clip(HEART, d.stroke(CRACK, c.outline(c.red), 8))}))
end

skeleton("Thought", {
    {"small", sprite = "ThoughtDot", x = -70, y = -196, scale = 0.6},
    {"large", sprite = "ThoughtDot", x = -40, y = -156},
    {"cloud", sprite = "Thought"},
    animations = {
        BubbleAppear = {small = m.pop {time = 0.15}, large = m.pop {at = 0.06, time = 0.15}, cloud = m.pop {at = 0.1, time = 0.3}},
        BubbleIdle = {cloud = m.breathe {time = 3, amount = 0.03}, large = m.bob {time = 3, height = 3}},
    },
})

local function half(side)
    local function parting(by) return {{0, 0}, {0.55, 0}, {0.8, side * by, "OutBack"}} end
    return {x = parting(17), rotation = parting(-13)}, {x = side * 17, rotation = {{0, -side * 13}, {1.5, -side * 9, "InOutSine"}, {3, -side * 13, "InOutSine"}}}
end
local leftBreaking, leftBroken = half(-1)
local rightBreaking, rightBroken = half(1)

skeleton("BrokenHeart", {
    {"heart", scale = 0.9, {"left", sprite = "HeartLeft"}, {"right", sprite = "HeartRight"}},
    animations = {
        LoseLifeAppear = {heart = {m.pop {time = 0.3}, m.shake {at = 0.3, time = 0.25, amount = 7}}, left = leftBreaking, right = rightBreaking},
        LoseLifeIdle = {heart = m.bob {time = 3, height = 4}, left = leftBroken, right = rightBroken},
    },
})

skeleton("EndlessHeart", {
    {"glow", sprite = "Kit/Glow", color = c.amber},
    {"heart", sprite = "WholeHeart", {"sign", sprite = "Kit/Infinity", y = 6, scale = 0.9}},
    animations = {
        InfLivesAppear = {heart = m.pop(), sign = m.pop {at = 0.25}, glow = m.fadeIn {time = 0.6}},
        InfLivesIdle = {heart = m.pulse {time = 0.5, to = 1.08}, glow = m.glimmer {time = 1.5, low = 0.7}},
    },
})

-- The window

-- Calverin stands just right of the level's boosters, which keep to the left of the board at 0.28 of the width less
-- 253 (_game_hud.lua), and the content keeps to the right of him.
local PLACE = {anchor = {0.28, 0}, at = {20, 0}}

local content = ui.window {
    "Content", size = {920, 960}, at = {330, -14}, header = true, text = "Level 1",
    with.UITransformComponent {canvasGroup = "."},
    ui.label {style = "heading", key = "level_goals_popup_title", at = {0, 306}},
    ui.well {size = {700, 224}, at = {0, 160}},
    ui.list {"GoalList", item = template("StartGoal", items.goal {size = 176}), at = {0, 162}, size = {660, 176}, spacing = 70},
    ui.label {"Hint", style = "caption", fontSize = 36, key = "start_level_window_select_boosters", at = {0, -2}, size = {740, 54}},
    ui.list {"Boosters", item = template("StartBooster", items.booster {selectable = true}), at = {0, -130}, size = {760, 176}, spacing = 14},
    ui.button {
        "Play", color = "Green", anchor = "Bottom", at = {0, 142}, size = {480, 148}, key = "start_level_window_play_button",
        ui.box {"Caption", with.UILocalizationFieldStateElement {
            stateMask = NORMAL + REPLAY + UNLIMITED, target = "../Label",
            arrayFields = {"start_level_window_play_button", "start_level_window_replay_button", "start_level_window_replay_button"},
        }},
    },
}

local mourning = ui.box {
    "Replay", fill = 0, ui.shownIn(REPLAY + UNLIMITED),
    parts.detective(PLACE),
    ui.skeleton {
        "Thought", data = parts.rig "Thought", anchor = {0.28, 0}, at = {50, 850}, animated = true, active = false,
        ui.box {"Lost", ui.shownIn(REPLAY), ui.skeleton {"BrokenHeart", data = parts.rig "BrokenHeart"}},
        ui.box {"Kept", ui.shownIn(UNLIMITED), ui.skeleton {"EndlessHeart", data = parts.rig "EndlessHeart"}},
    },
}

template("StartLevelWindow", ui.states("StartLevelWindowStateBehaviour", ui.box {
    fill = 0,
    with.UIStartLevelWindow {
        closeButton = "Content/Close", headerDisplay = "Content/Ribbon", playButton = "Content/Play", stateSwitcher = ".",
        goalDataGroupView = "Content/GoalList", boosterDataGroupView = "Content/Boosters", replaySound = "LevelFailed",
        animationComponents = {
            contentTransform = "Content", characterTransform = "Replay/Detective", characterAnimation = "Replay/Detective/Figure",
            cloudTransform = "#Thought", cloudAnimation = "#Thought",
            brokenHeartAnimation = "#BrokenHeart", unlimHeartAnimation = "#EndlessHeart",
        },
    },
    content,
    parts.detective(merge(PLACE, {"Host", ui.shownIn(NORMAL)})),
    mourning,
}, "Normal"))
