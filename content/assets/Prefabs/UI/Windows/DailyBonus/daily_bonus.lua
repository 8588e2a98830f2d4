-- The morning post: today's parcel over the series of days.
local c = require "kit.palette"
local parts = require "_shop_parts"
local ui = require "kit.ui"
local view = require "kit.view"

local WITH_LABEL, WITH_COUNTER, WITHOUT_COUNTER = 1, 2, 4

local PRIZE_FIELDS = {
    stateBehaviour = ".", countLabelDisplay = "Prize/Amount", counterLabelDisplay = "Prize/Counter/Number",
    iconWithCountLabelDisplay = "Prize/LabelledIcon", iconWithCounterDisplay = "Prize/CountedIcon",
}

local function prize(spec)
    return ui.box(extend({
        "Prize", size = {170, 170},
        ui.icon {"LabelledIcon", sprite = "Icons/Prizes/Coins", at = {0, 14}, size = {160, 160}, ui.shownIn(WITH_LABEL)},
        ui.label {"Amount", text = "500", style = "number", at = {0, -66}, size = {200, 60}, ui.shownIn(WITH_LABEL)},
        ui.icon {"CountedIcon", fill = 0, ui.shownIn(WITH_COUNTER + WITHOUT_COUNTER)},
        ui.image {
            "Counter", sprite = "Kit/Badge", at = {58, -56}, ui.shownIn(WITH_COUNTER),
            ui.label {"Number", style = "light", fontSize = 36, color = c.white, align = "Midline", fill = {10, 8, 10, 6}},
        },
    }, spec))
end

local function plate(name, sprite) return ui.image {name, sprite = parts.art(sprite), sliced = true, fill = 2} end
local function tag(name, color) return ui.image {name, sprite = parts.art("Tag" .. color), sliced = true, size = {190, 68}, at = {0, 122}} end

local slot = template("DailyPrizeSlotRenderer", ui.states("DailyRendererBonusStateBehaviour", ui.card {
    "Slot", size = {236, 270},
    with.DailyPrizeSlotRenderer(merge(PRIZE_FIELDS, {
        titleLabelDisplay = "Day", check = "Check", nextDayBg = "NextPlate", nextDayTitleBg = "NextTag",
        receivedBg = "TodayPlate", receivedTitleBg = "TodayTag", rays = "Rays",
    })),
    plate("NextPlate", "PlateTeal"), plate("TodayPlate", "PlateGold"),
    ui.image {"Rays", sprite = "Kit/Rays", size = {230, 230}, motion = "Spin"},
    prize {at = {0, -10}},
    tag("Tag", "Plum"), tag("NextTag", "Teal"), tag("TodayTag", "Green"),
    ui.label {"Day", text = "Day 1", style = "light", fontSize = 32, align = "Midline", at = {0, 124}, size = {160, 50}},
    ui.icon {"Check", sprite = "Kit/Check", at = {70, 40}, size = {96, 96}},
}, "WithCountLabel"))

template("DailyBonusWindow", ui.window {
    as = "UIDailyBonusWindow", size = {1420, 1000}, key = "daily_bonus_window_title", close = false, sound = "ShowLevelCompleteReward",
    with.UIDailyBonusWindow {
        closeButton = "Collect", dataGroup = "Days", giftAnimation = "Parcel", lightAnimation = "Light",
        prizeAnimation = "Rise", prizeRenderer = "#Today",
    },
    ui.skeleton {"Light", data = parts.rig "DailyRays", at = {0, 220}, scale = 0.85},
    parts.portrait {who = "Assistant", at = {-440, 180}, size = {340, 340}},
    ui.label {key = "daily_bonus_motivate_label", style = "heading", fontSize = 42, at = {430, 180}, size = {390, 260}},
    ui.box {
        "Rise", at = {0, 286},
        with.UISkeletalBoneAnimated {animated = "Bones", regulators = {"#Rider"}},
        ui.skeleton {"Bones", data = parts.rig "DailyPrize", ui.box {
            "Rider", view.canvasFollower {skeletonGraphic = "..", boneName = "prize", followLocalScale = true},
            ui.states("DailyRendererBonusStateBehaviour", ui.box {"Today", scale = 1.15, active = false, with.DailyPrizeRenderer(PRIZE_FIELDS), prize {}}, "WithCountLabel"),
        }},
    },
    ui.skeleton {"Parcel", data = parts.rig "DailyParcel", at = {0, 140}, scale = 0.85},
    ui.list {"Days", item = slot, at = {0, -150}, size = {1280, 270}, spacing = 16},
    ui.button {"Collect", key = "enigma_prize_window_button_label", color = "Green", anchor = "Bottom", at = {0, 128}, size = {420, 132}},
})
