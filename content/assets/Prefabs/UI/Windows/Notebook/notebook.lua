-- The casebook, lying open: the chapter on the left page and its tasks on the right. It keeps below the HUD's top row.
local c = require "kit.palette"
local d = require "kit.draw"
local m = require "kit.motion"
local parts = require "_story_parts"
local ui = require "kit.ui"

local leather = d.box(0, 0, 300, 300, 36)
sprite("Binding", {360, 360, border = 130}, d.shadow({
    d.solid(leather, c.plum, {line = 6, bevel = 7, paint = d.linear {"#85377c", "#521f54"}}),
    d.stroke(d.box(0, 0, 272, 272, 24), c.gold, 2.5, 0.7),
    d.rosette(4, d.brassPlate("M-154-76V-116Q-154-154-116-154H-76Q-84-126-108-122Q-120-120-122-108Q-126-84-154-76Z", {line = 3.5})),
}, 8, 0.6))

sprite("Page", {260, 260, border = 90}, d.shadow({
    map({12, 6}, function(drop) return d.solid(d.box(0, drop - 6, 228, 216, 16), c.tan, {line = 2, bevel = 0, outline = "#8a5d22"}) end),
    d.stroke(d.box(0, -6, 228, 216, 16), "#8a5d22", 4), d.parchment(d.box(0, -6, 228, 216, 16), 24),
}, 3))

sprite("Ring", {130, 60}, {
    d.mirrored {d.fill(d.circle(42, 6, 12), "#3a1838"), d.crescent(d.circle(42, 6, 12), 0, -3, c.white, 0.4)},
    d.shadow(d.rod("M-42 6C-30-16 30-16 42 6", c.brass, 11), 2),
})

sprite("Clip", {60, 130}, d.shadow(d.rod("M10-20V34A12 12 0 0 1-14 34V-40A16 16 0 0 1 18-40V20", c.brass, 5, 2), 2))

local paw = d.blob {0, -1, 5, 2, 8, 8, 5, 11, 0, 10, -5, 11, -8, 8, -5, 2} .. d.circle(-4, -8, 3.4) .. d.circle(4, -8, 3.4)
    .. d.circle(-10, -2, 3) .. d.circle(10, -2, 3)
sprite("Seal", {56, 56}, d.shadow({d.solid(d.star(0, 0, 9, 23, 20, 3), c.red, {line = 2.5, bevel = 2}), d.fill(paw, "#ffd9c9", 0.9)}, 1.5))

-- The star leaves the HUD of a 1920 x 1080 screen for one of two places; the game moves the skeleton to make up the rest.
local FROM = {960 + parts.HUD_STAR[1], 540 + parts.HUD_STAR[2]}
local LANDING, LOW_LANDING_Y, FLIGHT = {591, 258}, -88, 0.6

local function flight(toY)
    local x, y = FROM[1] - LANDING[1], FROM[2] - LANDING[2]
    return {
        star = {
            x = {{0, x}, {FLIGHT * 0.5, x - 200, "OutQuad"}, {FLIGHT, 0, "InQuad"}},
            y = {{0, y}, {FLIGHT, toY - LANDING[2], "InOutSine"}},
            scale = {{0, 0.85}, {FLIGHT * 0.5, 1.4, "OutQuad"}, {FLIGHT, 0.7, "InQuad"}},
            m.spin {time = FLIGHT},
        },
        glow = m.fadeIn(),
    }
end

local star = skeleton("Star", {
    {"star", x = LANDING[1], y = LANDING[2], {"glow", sprite = "Kit/Glow", color = c.amber, additive = true}, {"body", sprite = "Kit/Star"}},
    {"rays", sprite = "Kit/Rays", color = c.gold, x = LANDING[1], y = LANDING[2], alpha = 0},
    {"Counter", x = LANDING[1] - 110, y = LANDING[2], alpha = 0},
    animations = {
        Fly = flight(LANDING[2]),
        Fly3 = flight(LOW_LANDING_Y),
        Spend = {
            star = {scale = {{0, 0.7}, {0.15, 1.2, "OutQuad"}, {0.5, 0, "InBack"}}},
            rays = m.burst {time = 0.6, to = 0.9},
            Counter = {m.pop {time = 0.25}, y = {{0, 0}, {0.7, 70, "OutQuad"}}, alpha = {{0, 1}, {0.45, 1}, {0.7, 0}}},
        },
    },
})

local SIMPLE, TIMER_START, TIMER_RUNS, TIMER_DONE = 1, 2, 4, 8

local mark = template("ActionMark", ui.image {
    sprite = "Kit/WellRound", size = {44, 44}, with.MissionActionProgressRenderer {completeImage = "Seal"},
    ui.image {"Seal", sprite = "Seal"},
})

local function lettering(name, text, fill)
    return ui.label {name, text = text, style = "button", fontSize = 42, outline = "#1a5228", align = "Midline", fill = fill}
end

local function currency(name, sprite, states)
    return ui.icon {name, sprite = sprite, anchor = "Right", at = {-62, 7}, size = {70, 70}, ui.shownIn(states)}
end

local entry = template("NotebookMissionView", ui.states("MissionNotebookRendererStateBehaviour", ui.card {
    size = {1040, 216}, with.UITutorialTarget {cornersRadius = 30},
    with.MissionNotebookDataRenderer {
        label = "Details/Title", missionImage = "Picture/Icon", progressBar = "Details/Progress", timer = "Details/Clock/Timer",
        actionButton = "ActionButton", buttonTransformComponent = "ActionButton", starDisplay = "ActionButton/Star", stateBehaviour = ".",
    },
    ui.image {"Picture", sprite = "Kit/WellRound", anchor = "Left", at = {114, 0}, size = {168, 168}, ui.icon {sprite = "Kit/Magnifier", fill = 6}},
    ui.column {
        "Details", fill = {216, 18, 444, 18}, spacing = 0, align = "MiddleLeft",
        ui.label {"Title", text = "Look round the study", style = "heading", fontSize = 38, align = "Left", size = {380, 96}},
        ui.box {
            "Progress", size = {380, 44}, with.UIMissionProgressBar {label = "Count", dataGroup = "Marks"},
            ui.label {"Count", text = "1/3", style = "caption", align = "Left", fill = {0, 0, 330, 0}},
            ui.list {"Marks", item = mark, spacing = 10, align = "MiddleLeft", fill = {70, 0, 0, 0}},
        },
        ui.box {
            "Clock", size = {380, 44}, ui.shownIn(TIMER_START + TIMER_RUNS),
            ui.icon {sprite = "Kit/Clock", anchor = "Left", at = {24, 2}, size = {48, 48}},
            ui.timer {style = "caption", align = "Left", fill = {58, 0, 0, 0}},
        },
    },
    ui.spriteButton {
        "ActionButton", as = "UIButtonWithCost", sprite = "Kit/ButtonGreen", sliced = true, animated = true,
        anchor = "Right", at = {-234, -4}, size = {420, 132},
        with.UIButtonWithCost {labelDisplay = "Label", costDisplay = "Cost", useAutoBlock = false},
        lettering("Label", "Do It", {40, 32, 176, 16}),
        lettering("Cost", "1", {248, 32, 92, 16}),
        currency("Star", "Kit/Star", SIMPLE + TIMER_START),
        currency("Coin", "Kit/Coin", TIMER_RUNS),
        currency("Done", "Kit/Magnifier", TIMER_DONE),
    },
}, "Simple"))

local function page(name, x, width, contents)
    return ui.image {name, sprite = "Page", sliced = true, at = {x, -2}, size = {width, 830}, contents}
end

local chapterPage = page("ChapterPage", -560, 560, {
    ui.card {
        "Photo", at = {0, 190}, size = {400, 380}, rotation = 3,
        ui.icon {"Cover", sprite = "Kit/Magnifier", fill = 30},
        ui.image {"Clip", sprite = "Clip", anchor = "TopLeft", at = {64, -26}, rotation = -12},
    },
    ui.image {
        "CaptionBar", sprite = parts.art "NamePlate", sliced = true, at = {0, -6}, size = {440, 84},
        ui.label {"Caption", text = "Season 1, Chapter 1", style = "title", fontSize = 30, align = "Midline", fill = {44, 16, 44, 14}},
    },
    ui.label {"ChapterName", text = "The Silent Nightingale", style = "heading", at = {0, -112}, size = {450, 130}},
    ui.divider {at = {0, -196}, size = {400, 27}},
    ui.label {key = "notebook_progress_label", style = "caption", at = {0, -244}, size = {440, 48}},
    ui.bar {"Progress", color = "Gold", width = 400, at = {-24, -312}, value = 0.4},
    ui.states("NotebookProgressIconStateBehaviour", ui.box {
        "Goal", at = {190, -308}, size = {96, 96},
        ui.icon {"Open", sprite = "Kit/Magnifier", fill = 0, ui.shownIn(1)},
        ui.icon {"Solved", sprite = "Kit/Check", fill = 0, ui.shownIn(2)},
    }, "NotCompleted"),
})

local tasksPage = page("TasksPage", 274, 1132, {
    ui.list {"Missions", item = entry, vertical = true, spacing = 4, align = "UpperCenter", fill = {46, 50, 46, 110}},
    ui.ribbon {key = "notebook_tab_missions_label", width = 640, anchor = "Top", at = {0, -36}},
})

template("NotebookWindow", ui.box {
    size = {1920, 1080}, with.CanvasGroup {},
    with.UINotebookWindow {
        closeButton = "#Close", titleDisplay = "#ChapterName", chapterTitleDisplay = "#Caption", chapterTitleBarDisplay = "#CaptionBar",
        progressDisplay = "#Progress", progressIconStateBehaviour = "#Goal", tabIconDisplay = "#Cover", missionTabDataGroup = "#Missions",
        starAnimation = "Star", counter = "Star/Counter",
    },
    ui.image {
        "Book", sprite = "Binding", sliced = true, blocks = true, at = {0, -66}, size = {1800, 930},
        chapterPage, tasksPage,
        times(7, function(ring) return ui.image {"Ring" .. ring, sprite = "Ring", at = {-286, 104 * (ring - 4)}} end),
        ui.closeButton {at = {-70, -70}},
    },
    ui.skeleton {
        "Star", data = star, active = false,
        ui.box {
            "Counter", active = false, parts.riding("Counter", {enabled = false}),
            with.AnimatedMissionNotebookCounter {text = "Label", regulator = "."},
            ui.label {style = "number", fontSize = 72, size = {200, 110}},
        },
    },
})
