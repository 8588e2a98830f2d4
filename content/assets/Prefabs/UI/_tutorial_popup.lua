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

--- The part takes its scale and its transparency from the bone, and keeps its place in the hint.
local function riding(bone)
    return {with.CanvasGroup {}, view.canvasFollower {
        skeletonGraphic = "../Rig", boneName = bone, canvasGroup = ".", followLocalScale = true, followXYPosition = false,
    }}
end

local WIDTH, HEIGHT = layout.size[1], layout.size[2]

--- The insets from the hint's edges of a part of the size `size` whose middle stands at `at` from the hint's, so that
--- it stretches with the hint: the hint grows narrower where the screen has too little room beside the board, and
--- taller as its text takes more lines.
local function inset(at, size)
    return {WIDTH / 2 + at[1] - size[1] / 2, HEIGHT / 2 + at[2] - size[2] / 2, WIDTH / 2 - at[1] - size[1] / 2,
        HEIGHT / 2 - at[2] - size[2] / 2}
end

--- Nothing of it catches a touch, since it may lie over a hole.
local hint = ui.box {
    "Hint", pivot = "Left", size = layout.size, animated = true,
    carrier("Hint", {"Panel", "Speaker", "Text"}),
    ui.plaque {"Panel", fill = inset(layout.panel, layout.panelSize), blocks = false, riding "panel"},
    ui.states("TutorialPopupStateBehaviour", ui.box {
        "Speaker", anchor = "BottomLeft", at = {WIDTH / 2 + layout.character[1], HEIGHT / 2 + layout.character[2]},
        riding "character",
        with.TutorialPopupCharacterAnimationStateElement {target = "../..", arrayFields = {"Calverin", "Orwen"}, isChangeActive = false},
        ui.skeleton {"Calverin", data = rig "Calverin", ui.shownIn(TUTORIAL)},
        ui.skeleton {"Orwen", data = rig "Orwen", active = false, ui.shownIn(ENIGMA)},
    }, "Tutorial"),
    ui.label {"Text", fill = inset(layout.text, layout.textSize), fontSize = 34, riding "text", with.UIRichText {raycastTarget = false}},
    -- The rig stands outside the icon, which a change of step may deactivate while it waits for the rig's "Disappear".
    ui.box {
        "Skip", anchor = "BottomRight", at = {layout.next[1] - WIDTH / 2, HEIGHT / 2 + layout.next[2]},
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
