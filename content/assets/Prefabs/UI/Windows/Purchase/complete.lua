-- Thanks the player for a purchase.
local parts = require "_shop_parts"
local ui = require "kit.ui"
local view = require "kit.view"

template("PurchaseCompleteWindow", ui.window {
    as = "UIPurchaseCompleteWindow", size = {940, 860}, key = "purchase_complete_window_title_label", close = false, sound = "CoinToWallet",
    with.UIPurchaseCompleteWindow {closeButton = "Accept", iconDisplay = "#Icon", amount = "Amount", raysAnimation = "Rays", iconAnimation = "Product"},
    ui.skeleton {"Rays", data = parts.rig "PurchaseRays", at = {0, 90}},
    ui.box {
        "Product", at = {0, 110},
        with.UISkeletalBoneAnimated {animated = "Bones", regulators = {"#Icon"}},
        ui.skeleton {"Bones", data = parts.rig "Product", ui.icon {
            sprite = "Icons/Products/CoinPack/CoinPack_5", size = {440, 340},
            view.canvasFollower {skeletonGraphic = "..", boneName = "product", followLocalScale = true},
        }},
    },
    ui.label {"Amount", text = "53000", style = "banner", fontSize = 88, at = {0, -76}},
    ui.label {key = "purchase_complete_window_succeed_label", style = "heading", at = {0, -176}, size = {760, 70}},
    ui.button {"Accept", key = "purchase_complete_window_button_label", color = "Green", anchor = "Bottom", at = {0, 134}},
})
