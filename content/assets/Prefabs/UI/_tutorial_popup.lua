-- The tutorial's popup, over the windows too. Fields of UITutorialPopupLayer: tutorialPopup.
local c = require "kit.palette"
local layout = require "kit.tutorial"
local ui = require "kit.ui"
local view = require "kit.view"

local CAN_SKIP, TUTORIAL, ENIGMA = 1, 1, 2

local function rig(name) return assetPath("Prefabs/Tutorial/" .. name .. "_SkeletonData.asset") end

--- A rig without pictures, which moves the objects beside it.
local function carrier(name, riders)
    return ui.skeleton {
        "Rig", data = rig(name),
        with.UISkeletalBoneAnimated {animated = ".:UISkeletalAnimated", regulators = map(riders, function(rider) return "../" .. rider end)},
    }
end

local function riding(bone)
    return {with.CanvasGroup {}, view.canvasFollower {skeletonGraphic = "../Rig", boneName = bone, canvasGroup = ".", followLocalScale = true}}
end

--- Nothing of it catches a touch, since it may lie over a hole.
local hint = ui.box {
    "Hint", pivot = "Left", size = layout.size, animated = true,
    carrier("Hint", {"Panel", "Speaker", "Text"}),
    ui.plaque {"Panel", at = layout.panel, size = {716, 240}, blocks = false, riding "panel"},
    ui.states("TutorialPopupStateBehaviour", ui.box {
        "Speaker", at = layout.character, riding "character",
        with.TutorialPopupCharacterAnimationStateElement {target = "../..", arrayFields = {"Calverin", "Orwen"}, isChangeActive = false},
        ui.skeleton {"Calverin", data = rig "Calverin", ui.shownIn(TUTORIAL)},
        ui.skeleton {"Orwen", data = rig "Orwen", active = false, ui.shownIn(ENIGMA)},
    }, "Tutorial"),
    ui.label {"Text", at = layout.text, size = {382, 176}, fontSize = 34, riding "text", with.UIRichText {raycastTarget = false}},
    -- The rig stands outside the icon, which a change of step may deactivate while it waits for the rig's "Disappear".
    ui.box {
        "Skip", at = layout.next,
        carrier("Next", {"Icon"}),
        ui.box {"Icon", with.UIComponent {}, riding "icon", ui.image {"Next", sprite = "Prefabs/Tutorial/Next", ui.shownIn(CAN_SKIP)}},
    },
}

local popup = ui.box {
    "TutorialPopup", fill = 0,
    with.UITutorialPopup {
        coverDisplay = "Shade", clickableArea = "Shade/SkipArea", arrowDisplay = "Arrow", hintDisplay = "Hint", textDisplay = "Hint/Text",
        skipIcon = "Hint/Skip/Icon", skipStateBehaviour = ".", stateBehaviour = "Hint/Speaker",
        animationComponents = {
            windowAnimation = "Hint/Rig:UISkeletalBoneAnimated", skipButtonAnimation = "Hint/Skip/Rig:UISkeletalBoneAnimated",
            tutorialArrowAnimation = "Arrow/Rig", characterAnimation = "Hint/Speaker/Calverin",
        },
    },
    with.TutorialPopupSkipStateBehaviour {elements = {"Shade/SkipArea", "Hint/Skip/Icon/Next"}},
    -- As a child of the cover, the area has the same holes.
    ui.fill {"Shade", as = "FillCover", color = c.alpha("#120c26", 0.7), ui.area {"SkipArea", ui.shownIn(CAN_SKIP)}},
    hint,
    -- Its rectangle is where the arrow reaches as it bobs, from its tip at the highlight back along its length; the
    -- hint keeps clear of it.
    ui.box {"Arrow", animated = true, active = false, pivot = {0, 0.5}, size = {140, 100}, ui.skeleton {"Rig", anchor = "Left", data = rig "Arrow"}},
}

return {fields = {tutorialPopup = "TutorialPopup"}, objects = {popup}}
