-- The riddle's question, and what the answer earned.
local c = require "kit.palette"
local parts = require "_shop_parts"
local ui = require "kit.ui"

local function lettering(outline) return merge(ui.styles.button.fontMaterial, {outlineColor = outline, shadowColor = c.alpha(outline, 0.7)}) end

local function variant(number)
    local faces = map({"Teal", "Gold", "Green", "Green", "Red"}, function(color) return spritePath("Kit/Button" .. color) end)
    return ui.states("EnigmaVariantButtonStateBehaviour", ui.button {
        "Answer" .. number, as = "UIEnigmaVariantButton", text = "Answer", size = {640, 140},
        anchor = "Bottom", at = {number % 2 == 1 and -330 or 330, number <= 2 and 290 or 140},
        with.UIEnigmaVariantButton {
            stateBehaviour = ".", animated = "Verdict",
            buttonFontMaterials = {
                idle = lettering "#0f4548", idleSelected = lettering "#6e3d0c", correct = lettering "#1a5228",
                correctSelected = lettering "#1a5228", invalidSelected = lettering "#6b1230",
            },
        },
        with.ImageFieldStateElement {stateMask = 31, target = ".", arrayFields = faces},
        ui.skeleton {"Verdict", data = parts.rig "Verdict", anchor = "TopRight", at = {-44, -36}, active = false},
    }, "Idle")
end

template("EnigmaQuestionWindow", ui.window {
    as = "UIEnigmaQuestionWindow", size = {1460, 920}, key = "enigma_question_window_title",
    with.UIEnigmaQuestionWindow {questionTextDisplay = "#Question", variantButtons = times(4, function(number) return "Answer" .. number end)},
    parts.portrait {who = "Calverin", at = {-470, 118}},
    ui.well {at = {190, 118}, size = {900, 370}, ui.label {"Question", text = "A riddle", fontSize = 46, fill = {44, 24, 44, 24}}},
    times(4, variant),
})

local WIN, LOSE = 1, 2

local content = ui.panel {
    "Content", size = {1060, 960}, at = {210, 0}, animated = true,
    ui.ribbon {"WinTitle", key = "enigma_prize_window_win_title", width = 800, anchor = "Top", at = {0, -42}, ui.shownIn(WIN)},
    ui.ribbon {"LoseTitle", key = "enigma_prize_window_lose_title", width = 800, anchor = "Top", at = {0, -42}, ui.shownIn(LOSE)},
    ui.well {at = {0, 270}, size = {880, 160}, ui.label {"Message", text = "Neatly done.", fontSize = 42, fill = {30, 12, 30, 12}}},
    ui.box {
        "Stage", at = {0, 90},
        ui.skeleton {"Rays", data = parts.rig "RiddleRays", at = {0, -110}},
        ui.list {"Prizes", item = template("EnigmaRewardRenderer", parts.prize "EnigmaRewardRenderer"), at = {0, -95}, size = {800, 234}, scale = 0.1, animated = true},
        ui.skeleton {"Win", data = parts.rig "WinParcel", at = {0, -120}, ui.shownIn(WIN)},
        ui.skeleton {"Lose", data = parts.rig "LoseParcel", at = {0, -100}, ui.shownIn(LOSE)},
    },
    -- Over the rays, which would wash them out.
    ui.label {"WinCaption", key = "your_reward_message", style = "heading", at = {0, 140}, size = {880, 70}, ui.shownIn(WIN)},
    ui.label {"LoseCaption", key = "enigma_prize_consolation_prize", style = "heading", at = {0, 140}, size = {880, 70}, ui.shownIn(LOSE)},
    ui.label {"Next", text = "Next riddle in 24 hours", style = "caption", fontSize = 36, at = {0, -234}, size = {880, 56}},
    ui.button {"Collect", key = "enigma_prize_window_button_label", color = "Green", anchor = "Bottom", at = {0, 130}},
}

template("EnigmaPrizeWindow", ui.states("UIEnigmaPrizeStateBehavior", ui.box {
    fill = 0, with.CanvasGroup {},
    with.UIEnigmaPrizeWindow {
        closeButton = "#Collect", sound = "ShowLevelCompleteReward", dataGroup = "#Prizes", messageDisplay = "#Message", nextEnigmaDisplay = "#Next",
        stateBehavior = ".", glowAnimation = "#Rays", winAnimation = "#Win", loseAnimation = "#Lose", characterTransform = "Calverin",
        contentTransform = "Content", prizeLayoutGroup = "#Prizes", prizeTransform = "#Prizes",
    },
    content,
    ui.box {
        "Calverin", anchor = "Bottom", at = {-490, -20}, size = {0, 0}, animated = true,
        ui.image {"Pleased", sprite = parts.art "CalverinPleased", pivot = "Bottom", size = {648, 720}, ui.shownIn(WIN)},
        ui.image {"Rueful", sprite = parts.art "CalverinRueful", pivot = "Bottom", size = {648, 720}, ui.shownIn(LOSE)},
    },
}, "Win"))
