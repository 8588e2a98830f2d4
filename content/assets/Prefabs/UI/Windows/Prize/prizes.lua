-- The present that ends an investigation, and the plain window of prizes.
local parts = require "_shop_parts"
local ui = require "kit.ui"

local prize = template("PrizeRenderer", parts.prize "PrizeRenderer")

-- The opening animation places the title and the prizes 30 right of their parent's middle.
template("InvestigationRewardWindow", ui.box {
    fill = 0, with.CanvasGroup {},
    with.UIInvestigationRewardWindow {
        closeButton = "#Collect", sound = "ShowInvestigationPrize", dataGroupView = "#Prizes", glowAnimation = "Rays", glowColor = "Rays",
        presentAnimation = "Present", titleTransform = "#Heading", prizesTransform = "#Prizes", closeLabelTransform = "#Collect",
        rewardLayoutGroup = "#Prizes",
    },
    ui.skeleton {"Rays", data = parts.rig "RewardRays", tinted = true, scale = 1.9},
    ui.box {
        "Stage", at = {-36, 0}, scale = 1.2,
        ui.ribbon {"Heading", key = "your_reward_message", at = {30, 296}, animated = true},
        ui.list {"Prizes", item = prize, at = {30, 0}, size = {1100, 234}, animated = true},
    },
    ui.skeleton {"Present", data = parts.rig "Present"},
    ui.button {"Collect", key = "investigation_reward_window_coninue_button", color = "Green", at = {0, -350}, size = {440, 144}, animated = true},
})

template("PrizeWindow", ui.window {
    as = "UIPrizeWindow", size = {1200, 780}, header = true, close = false,
    with.UIPrizeWindow {headerDisplay = "Ribbon", textDisplay = "Text", continueButton = "Continue", prizeDataGroup = "Prizes"},
    ui.shine {at = {0, 0}, size = {440, 440}},
    ui.label {"Text", fontSize = 42, at = {0, 200}, size = {1000, 110}},
    ui.list {"Prizes", item = prize, size = {1040, 234}},
    ui.button {"Continue", key = "continue_text", color = "Green", anchor = "Bottom", at = {0, 134}, size = {440, 132}},
})
