-- The items of the lists of goals and of boosters, on the game panel and in the level's windows.
local c = require "kit.palette"
local ui = require "kit.ui"

local items = {}

local function rig(name) return assetPath("Prefabs/UI/Level/" .. name .. "_SkeletonData.asset") end
items.rig = rig

local PROCEED, COMPLETE = 1, 2

--- goal {size = 150, result = true for "collected/total"}
function items.goal(spec)
    local size = spec and spec.size or 150
    local isResult = spec and spec.result
    local scale = size / 150
    local count = isResult and {anchor = "Bottom", size = {size * 1.2, 64 * scale}, align = "Midline"}
        or {anchor = "BottomRight", at = {-54 * scale, 20 * scale}, size = {116 * scale, 70 * scale}, align = "Right", ui.shownIn(PROCEED)}
    return ui.states("UIGoalRendererStateBehaviour", ui.box {
        "Goal", size = {size, size},
        with[isResult and "UIGoalResultRenderer" or "UIGoalRenderer"] {
            countDisplay = "Count", iconDisplay = "Icon", iconTransform = "Icon:UITransformComponent", stateSwitcher = ".",
            effectAnimation = "Flash", checkAnimation = "Mark",
        },
        ui.image {"Well", sprite = "Kit/WellRound", fill = 0},
        ui.icon {fill = size * 0.06, animated = true},
        ui.skeleton {"Flash", data = rig "GoalFlash", scale = scale, active = false},
        ui.label(extend({"Count", style = "number", fontSize = math.floor(54 * scale)}, count)),
        ui.skeleton {
            "Mark", data = rig "GoalMark", scale = scale, anchor = isResult and "TopRight" or "BottomRight",
            at = {-26 * scale, (isResult and -26 or 26) * scale}, ui.shownIn(COMPLETE),
        },
    }, "Proceed")
end

local AVAILABLE, EMPTY, UNAVAILABLE, SELECTED = 1, 2, 4, 8

--- booster {size = 176, selectable = true for the choice before a level}
function items.booster(spec)
    local size = spec and spec.size or 176
    local isSelectable = spec and spec.selectable
    return ui.states("UIBoosterViewStateBehaviour", ui.box {
        "Booster", size = {size, size},
        with[isSelectable and "UISelectableBoosterView" or "UIBoosterView"] {
            stateBehaviour = ".", icon = "#Icon", clickButton = "Button", counter = "#Count", counterTarget = "#BoosterViewCounter",
            cornersRadius = size / 2, alias = "BoosterView",
        },
        ui.spriteButton {
            as = "UIMultiButton", sprite = "Kit/RoundTeal", size = {size, size},
            with.UIMultiButton {alias = "BoosterViewTrigger", cornersRadius = size / 2},
            ui.image {"Locked", sprite = "Kit/RoundGrey", fill = 0, ui.shownIn(UNAVAILABLE)},
            isSelectable and ui.image {"Chosen", sprite = "Kit/RoundGreen", fill = 0, ui.shownIn(SELECTED)},
            ui.icon {fill = {size * 0.16, size * 0.17, size * 0.16, size * 0.15}},
        },
        ui.box {
            "BoosterViewCounter", anchor = "BottomRight", at = {-28, 34}, size = {76, 76}, with.UITutorialTarget {cornersRadius = 38},
            ui.image {
                "Owned", sprite = "Kit/Badge", ui.shownIn(AVAILABLE),
                ui.label {"Count", as = "UICounterTextRichText", style = "light", fontSize = 34, color = c.white, align = "Midline", fill = {10, 8, 10, 6}},
            },
            ui.image {"Buy", sprite = "Kit/Plus", ui.shownIn(EMPTY)},
            ui.icon {"Lock", sprite = "Kit/Lock", fill = 2, ui.shownIn(UNAVAILABLE)},
            isSelectable and ui.icon {"Check", sprite = "Kit/Check", fill = -4, ui.shownIn(SELECTED)},
        },
    }, "Available")
end

--- count {placing...}: a BoosterCounterStateBehaviour, "Amount", that reads "x1" to "x3".
function items.count(spec)
    local labels = times(3, function(count)
        return ui.label {"X" .. count, style = "banner", fontSize = 84, text = "×" .. count, align = "Midline", fill = 0, ui.shownIn(2 ^ (count - 1))}
    end)
    return ui.states("BoosterCounterStateBehaviour", ui.box(extend({"Amount", size = {160, 120}, labels}, spec)), "ThreeBoosters")
end

return items
