-- The popup of a won level: a plate, then the purse beside the board while it spends its bonuses, then the result.
local c = require "kit.palette"
local d = require "kit.draw"
local layout = require "_result_layout"
local m = require "kit.motion"
local parts = require "_parts"
local ui = require "kit.ui"

local OPENING, BONUSES, RESULT = 1, 2, 4

local function facets()
    return d.rosette(5, {d.fill("M0 0V-200L70-70Z", "#c9741a", 0.34), d.fill("M0 0V-200L-70-70Z", c.white, 0.24)})
end

sprite("PrizeStar", {460, 460}, d.shadow({
    d.solid(d.star(0, 0, 5, 200, 100, 22), c.gold, {line = 8, bevel = 10, outline = "#6e3d0c", inside = facets()}),
    d.stroke(d.star(0, 0, 5, 150, 75, 14), "#fff3c0", 4, 0.7),
    d.gleam(-34, -78, 34, 12, -62),
}, 8))

local function twinkle(at) return m.burst {at = at, time = 0.8, from = 0.2, to = 1.8} end

skeleton("PrizeStar", {
    {"star", sprite = "PrizeStar",
        {"first", sprite = "Kit/Sparkle", x = -60, y = 70, alpha = 0},
        {"second", sprite = "Kit/Sparkle", x = 110, y = -20, alpha = 0}},
    animations = {
        Appear = {star = {m.pop {time = 0.6}, rotation = {{0, 144}, {0.6, 0, "OutCubic"}}}, first = twinkle(0.2)},
        Idle = {star = {m.sway {time = 3, degrees = 3}, m.bob {time = 3}}, first = twinkle(0.4), second = twinkle(1.8)},
        Disappear = {
            star = {scale = {{0, 1}, {0.15, 1.1, "OutQuad"}, {0.85, 0.25, "OutQuad"}, {1, 0.25}, {1.1, 0}}, rotation = {{0, 0}, {0.9, 360, "OutQuad"}}},
            events = {{0.9, "FlyComplete"}},
        },
    },
})

skeleton("PrizeGlow", {
    {"rays", sprite = "Kit/Rays", color = c.amber, additive = true, scale = 1.8},
    {"glow", sprite = "Kit/Glow", color = c.amber, additive = true, scale = 3},
    animations = {Appearance = {root = m.pop {time = 0.6, from = 0.5}}, Idle = {rays = m.spin {time = 24}, glow = m.repeated(8, m.breathe {time = 3, amount = 0.08})}},
})

local function skeletal(name, spec) return ui.skeleton(merge({name, data = parts.rig(name)}, spec)) end

local plate = ui.box {
    "Opening", fill = 0, ui.shownIn(OPENING),
    skeletal("PlateEffect", {at = {0, 60}}),
    ui.nightPanel {
        "Plate", size = {1140, 400}, at = {0, 60}, animated = true,
        ui.label {style = "banner", fontSize = 92, key = "end_level_popup_title", align = "Midline", at = {0, 46}, size = {720, 110}},
        ui.row {
            "Takings", at = {0, -68}, size = {500, 90}, spacing = -14, animated = true,
            times(5, function() return ui.icon {sprite = "Kit/Coin", size = {90, 90}} end),
        },
        ui.icon {"Left", sprite = "Kit/Star", anchor = "Left", at = {126, 46}, rotation = 12},
        ui.icon {"Right", sprite = "Kit/Star", anchor = "Right", at = {-126, 46}, rotation = -12},
    },
}

local purse = ui.box {
    "Purse", anchor = {0.28, 0}, at = {200, 130}, size = {0, 0},
    skeletal "PurseBack",
    skeletal("FlyingCoin", {active = false}),
    skeletal("StartCoins", {active = false}),
    skeletal "PurseFront",
    skeletal("CoinInEffect", {at = {0, 70}}),
    skeletal("CounterEffect", {at = {0, -34}}),
    ui.box {
        "Count", ui.shownIn(OPENING + BONUSES),
        ui.label {"PurseCoins", style = "number", fontSize = 68, text = "0", align = "Midline", at = {0, -34}, size = {210, 90}, animated = true},
    },
}

local result = ui.box {
    "Result", fill = 0, ui.shownIn(RESULT),
    skeletal("PrizeGlow", {at = {0, -10}}),
    ui.box {
        "Excellent", at = {0, 300}, size = {900, 200}, animated = true,
        ui.image {sprite = "Kit/Ribbon", sliced = true, size = {680, 152}, scale = 1.4},
        ui.label {style = "banner", fontSize = 88, key = "end_level_popup_praise", align = "Midline", at = {0, 17}, size = {620, 120}},
    },
    ui.box {
        "Earned", at = {0, 540 + layout.prizeCoin[2]}, size = {414, 130}, animated = true,
        ui.image {sprite = "Kit/Counter", sliced = true, size = {290, 92}, scale = 1.3, at = {16, 0}},
        ui.label {"EarnedCoins", style = "light", fontSize = 64, text = "0", align = "Midline", at = {52, 2}, size = {230, 90}},
        ui.icon {"EarnedCoin", sprite = "Kit/Coin", at = {layout.prizeCoin[1] - 960, 0}, size = {160, 160}, animated = true},
    },
    skeletal("StarEffect", {at = {0, -10}}),
    ui.skeleton {
        "PrizeStar", data = parts.rig "PrizeStar", at = {0, -20},
        ui.label {"Multiplier", style = "banner", fontSize = 84, align = "Midline", at = {0, 0}, size = {200, 120}, animated = true},
    },
    ui.box {"Carrier", anchor = "TopLeft", at = layout.hudCoin, animated = true, skeletal "PrizeCoins"},
}

template("EndLevelPopupWindow", ui.states("EndLevelPopupStateBehavior", ui.box {
    fill = 0,
    with.UIEndLevelPopupWindow {
        sound = "ShowLevelComplete", stateSwitcher = ".", skipButton = "#Skip",
        purseLabelDisplay = "#PurseCoins", coinsLabelDisplay = "#EarnedCoins", starsLabelDisplay = "#Multiplier",
        animationComponents = {
            plateTransform = "#Plate", labelTransform = "#Takings", coverTransform = "Shade",
            characterTransform = "Detective", characterAnimation = "Detective/Figure",
            startCoinsAnimation = "#StartCoins", effectAnimation = "#PlateEffect", coinAnimation = "#FlyingCoin",
            walletFrontAnimation = "#PurseFront", walletBackAnimation = "#PurseBack", walletLabelTransform = "#PurseCoins",
            walletCoinInEffectAnimation = "#CoinInEffect", walletCounterEffectAnimation = "#CounterEffect",
            starsAnimation = "#PrizeStar", starDisappearEffect = "#StarEffect", starsCounterTransform = "#Multiplier",
            glowAnimation = "#PrizeGlow", labelExcellentTransform = "#Excellent", continueButtonTransform = "Onward",
            coinWithCounterTransform = "#Earned", coinInLastCounterTransform = "#EarnedCoin",
            coinsInPanelAnimation = "#PrizeCoins", coinsInPanelTransform = "#Carrier",
        },
    },
    ui.image {"Shade", sprite = "Kit/Glow", color = c.midnight, anchor = {0.28, 0}, at = {50, 100}, size = {1200, 1500}, animated = true},
    plate,
    -- Calverin and the purse stand just right of the level's boosters, which keep to the left of the board at 0.28 of
    -- the width less 253 (_game_hud.lua).
    parts.detective {anchor = {0.28, 0}, at = {20, 0}},
    purse,
    result,
    ui.box {
        "Onward", anchor = "BottomRight", at = {-210, 96}, size = {400, 132}, animated = true,
        ui.button {"Skip", color = "Green", text = "Continue", size = {400, 132}},
    },
}, "Stage3"))
