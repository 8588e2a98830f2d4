-- The player's lives on the left, and the offer of unlimited ones on the right.
local parts = require "_shop_parts"
local ui = require "kit.ui"

local EMPTY, MORE, UNLIMITED, FULL = 1, 2, 4, 8
local RESTORING = EMPTY + MORE
local ENDLESS_HEART = "Icons/Products/UnlimitedLives/UnlimitedLives"

local function title(name, key, states) return ui.ribbon {name, key = key, width = 860, anchor = "Top", at = {0, -42}, ui.shownIn(states)} end
local function line(name, key, y, states) return ui.label {name, key = key, style = "caption", fontSize = 38, at = {0, y}, size = {500, 110}, ui.shownIn(states)} end
local function timer(name, states) return ui.timer {name, style = "heading", fontSize = 56, at = {0, -108}, size = {500, 76}, ui.shownIn(states)} end
local function heart(name, sprite, states, motion) return ui.icon {name, sprite = sprite, at = {0, 140}, size = {290, 290}, motion = motion, ui.shownIn(states)} end

template("LivesWindow", ui.states("LivesWindowStateBehaviour", ui.window {
    as = "UILivesWindow", size = {1320, 840},
    with.UILivesWindow {
        buyUnlimitedLivesButton = "#BuyUnlimited", restoreLivesButton = "#Refill", restoreLifeTimer = "#RestoreTimer",
        unlimitedLivesTimer = "#UnlimitedTimer", livesWindowState = ".", countDisplay = "#Count", motivationTextDisplay = "#Motivation",
        glowAnimated = "#Glow",
    },
    title("EmptyTitle", "window_lives_title_empty", EMPTY), title("MoreTitle", "window_lives_title_more", MORE),
    title("UnlimitedTitle", "window_lives_title_unlimited", UNLIMITED), title("FullTitle", "window_lives_title_full", FULL),
    ui.well {
        "Lives", at = {-295, -30}, size = {570, 630},
        ui.skeleton {"Glow", data = parts.rig "LivesRays", at = {0, 140}, scale = 0.72, ui.shownIn(MORE + UNLIMITED + FULL)},
        heart("Spent", parts.art "HeartSpent", EMPTY), heart("Heart", parts.art "Heart", MORE + FULL, "Heartbeat"),
        heart("Endless", ENDLESS_HEART, UNLIMITED, "Heartbeat"),
        ui.label {"Count", text = "3", style = "number", fontSize = 112, at = {0, 146}, size = {200, 150}, ui.shownIn(RESTORING + FULL)},
        line("NextLife", "window_lives_next_life_timer", -46, RESTORING), timer("RestoreTimer", RESTORING),
        line("TimeLeft", "window_lives_unlimited_expiration_timer", -46, UNLIMITED), timer("UnlimitedTimer", UNLIMITED),
        line("PlayOn", "window_lives_header_unlimited", -220, UNLIMITED), line("AllHere", "window_lives_header_full", -130, FULL),
        ui.costButton {"Refill", key = "window_lives_restore_button", cost = "1000", at = {0, -226}, size = {540, 132}, ui.shownIn(RESTORING)},
    },
    ui.card {
        "Offer", at = {295, -30}, size = {580, 646},
        ui.icon {sprite = ENDLESS_HEART, at = {0, 140}, size = {270, 270}, motion = "Sway"},
        ui.label {"Motivation", text = "Unlimited lives", fontSize = 40, at = {0, -72}, size = {490, 160}},
        ui.costButton {"BuyUnlimited", icon = false, color = "Teal", cost = "$2.99", at = {0, -226}},
    },
}, "More"))
