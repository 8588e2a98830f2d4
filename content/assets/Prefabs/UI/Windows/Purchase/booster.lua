-- Offers a pack of the booster that the player has run out of.
local items = require "_level_items"
local ui = require "kit.ui"

template("BoosterPurchaseWindow", ui.window {
    as = "UIBoosterPurchaseWindow", size = {1120, 720}, header = true,
    with.UIBoosterPurchaseWindow {buyButton = "Buy", icon = "Picture", headerDisplay = "Ribbon", about = "About", stateBehaviour = "Amount"},
    ui.shine {at = {-270, 40}, size = {440, 440}},
    ui.icon {"Picture", at = {-270, 40}, size = {320, 320}, motion = "Breathe"},
    items.count {at = {-150, -70}},
    ui.label {"About", at = {210, 40}, size = {500, 280}},
    ui.costButton {"Buy", key = "buy_for", anchor = "Bottom", at = {0, 130}, size = {540, 132}},
})
