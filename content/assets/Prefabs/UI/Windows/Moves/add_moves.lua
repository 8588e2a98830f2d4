-- The offer of more moves, with whatever comes with them.
local c = require "kit.palette"
local d = require "kit.draw"
local items = require "_level_items"
local ui = require "kit.ui"

local ONE_BOOSTER, TWO_BOOSTERS = 2, 4

sprite("Watch", {300, 340}, d.shadow({
    d.rod(d.circle(0, -138, 17), c.brass, 8), d.brassPlate(d.box(0, -114, 38, 26, 6)),
    d.brassFrame(0, 0, 220, 220, 110, 22, function(face) return {d.fill(face, d.lit(c.teal)), d.inset(face, 10)} end),
    d.rosette(12, d.stroke("M0-79V-70", c.cream, 4, 0.8)),
    d.gleam(-44, -52, 28, 10, -40, 0.4),
}, 6))

local extra = template("KitIcon", ui.box {
    size = {220, 170}, with.MovesKitProductIconView {icon = "#Icon"},
    ui.label {style = "figure", fontSize = 72, text = "+", align = "Midline", anchor = "Left", at = {20, 0}, size = {60, 100}},
    ui.medallion {color = "Plum", size = {170, 170}, anchor = "Right", at = {-85, 0}},
})

local function extras(name, state, count)
    return ui.list {name, item = extra, size = {226 * count, 170}, spacing = 6, ui.shownIn(state)}
end

template("AddMovesWindow", ui.states("AddMovesWindowStateBehaviour", ui.window {
    as = "UIAddMovesWindow", size = {1040, 940}, at = {0, -14}, key = "add_moves_window_title", sound = "OutOfMoves",
    with.UIAddMovesWindow {
        buyButton = "Buy", goalsDataGroup = "GoalList", oneBoosterGroup = "#One", multiplyBoostersGroup = "#Several",
        movesDisplay = "#Moves", stateBehaviour = ".",
    },
    ui.label {style = "heading", key = "add_moves_window_goals_label", at = {0, 298}},
    ui.list {"GoalList", item = template("RemainingGoal", items.goal {size = 150}), at = {0, 180}, size = {700, 150}, spacing = 70},
    ui.well {size = {840, 300}, at = {0, -76}},
    ui.row {
        "Kit", at = {0, -88}, size = {800, 240}, spacing = 10,
        ui.box {
            "Clock", size = {240, 240},
            ui.shine {size = {400, 400}},
            ui.image {
                "Watch", sprite = "Watch", motion = "Breathe",
                ui.label {"Moves", style = "banner", fontSize = 88, align = "Midline", size = {150, 120}},
            },
        },
        extras("One", ONE_BOOSTER, 1),
        extras("Several", TWO_BOOSTERS, 2),
    },
    ui.costButton {"Buy", key = "add_moves_window_buy_button", anchor = "Bottom", at = {0, 138}, size = {640, 148}},
}, "WithoutBoosters"))
