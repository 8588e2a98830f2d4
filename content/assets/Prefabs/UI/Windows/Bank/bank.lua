-- The bank: six coin packs in two rows.
local parts = require "_shop_parts"
local ui = require "kit.ui"

local BESTSELLER, BEST_DEAL = 2, 4
local OFFER = BESTSELLER + BEST_DEAL

local function sticker(name, key, color, state)
    return ui.image {
        name, sprite = parts.art("Tag" .. color), sliced = true, size = {270, 68}, anchor = "Top", at = {0, -14}, ui.shownIn(state),
        ui.label {key = key, style = "light", fontSize = 30, align = "Midline", fill = {20, 12, 20, 8}},
    }
end

local function effect(name, rig, at) return ui.skeleton {name, data = parts.rig(rig), at = at, ui.shownIn(OFFER)} end

local pack = template("CoinPackRenderer", ui.states("CoinPackRendererStateBehaviour", ui.card {
    "Pack", size = {420, 372},
    with.CoinPackRenderer {
        countDisplay = "Count", buyButton = "Buy", iconDisplay = "Icon", stateComponent = ".",
        animations = {background = "Light", glow = "Rays", stickerGlare = "StickerGlare", buttonGlare = "ButtonGlare", commonGlare = "Glare"},
    },
    ui.image {"Plate", sprite = parts.art "PlateGold", sliced = true, fill = 2, ui.shownIn(OFFER)},
    effect("Light", "OfferPlate", {0, 40}), effect("Rays", "OfferRays", {0, 40}),
    ui.icon {sprite = "Icons/Products/CoinPack/CoinPack_3", at = {0, 62}, size = {290, 224}},
    ui.label {"Count", text = "12000", style = "number", fontSize = 52, at = {0, -38}, size = {360, 70}},
    ui.costButton {"Buy", icon = false, cost = "$19.99", anchor = "Bottom", at = {0, 64}, size = {300, 118}},
    sticker("Bestseller", "bank_badge_bestseller", "Red", BESTSELLER), sticker("BestDeal", "bank_badge_best_deal", "Plum", BEST_DEAL),
    effect("StickerGlare", "OfferGlare", {110, 186}), effect("ButtonGlare", "OfferGlare", {100, -96}), effect("Glare", "OfferGlare", {0, 56}),
}, "Common"))

template("BankWindow", ui.window {
    as = "UIBankWindow", size = {1440, 1020}, key = "bank_window_header_label",
    with.UIBankWindow {coinPackDataGroup = "Packs", freeNotice = "FreeNotice"},
    ui.box {"Packs", at = {0, -10}, with.CoinPackDataGroup {dataRenderer = pack, columns = 3, cellSize = {428, 388}}},
    ui.label {"FreeNotice", key = "bank_no_money_taken", style = "caption", anchor = "Bottom", at = {0, 90}, size = {1200, 48}},
})
