-- The emotion over a character's head. The game places it in the world, so it is a canvas of its own.
local ui = require "kit.ui"

template("Emotion", ui.box {
    size = {260, 260}, scale = 0.0045,
    with.Canvas {renderMode = "World", sortingLayer = "Location - Overlay"},
    with.UIAnimatedEmotion {emotionAnimation = "Cloud:UISkeletalAnimated", skeletonProvider = "Cloud"},
    ui.skeleton {
        "Cloud", data = assetPath "Animations/Emotions/CommonEmotions/CommonEmotions_SkeletonData.asset",
        with.SkeletalSkeletonProviderUI {reuseMainAnimation = true},
    },
})
