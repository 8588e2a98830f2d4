#include "match3/view/animation/factory/animation_factory_impl.h"

namespace calverin {

AnimationWithLock GameplayAnimationFactory::CreateBoosterMovesActivation() {
    throw NotImplementedException("CreateBoosterMovesActivation");
}

Ref<IEventAnimation> GameplayAnimationFactory::CreateApplyBoosterHammer(Position) {
    throw NotImplementedException("CreateApplyBoosterHammer");
}

Ref<IEventAnimation> GameplayAnimationFactory::CreateApplyBoosterHammerEffect(Position) {
    throw NotImplementedException("CreateApplyBoosterHammerEffect");
}

Ref<IEventAnimation> GameplayAnimationFactory::CreateApplyBoosterExplosive(Position) {
    throw NotImplementedException("CreateApplyBoosterExplosive");
}

Ref<IAnimation> GameplayAnimationFactory::CreateBoosterExplosive(GameContext&, Position) {
    throw NotImplementedException("CreateBoosterExplosive");
}

AnimationWithLock GameplayAnimationFactory::CreateBoosterRainbowReplaceElement(View, View) {
    throw NotImplementedException("CreateBoosterRainbowReplaceElement");
}

Ref<IAnimation> GameplayAnimationFactory::CreateBoosterBombsReplaceElement(View, View, Position) {
    throw NotImplementedException("CreateBoosterBombsReplaceElement");
}

AnimationWithTime GameplayAnimationFactory::CreateBonusMoveFly(Ref<IBezierCurve>, Ref<IEasingComponent>, View,
                                                               Ref<IUIGamePanel>, float, int) {
    throw NotImplementedException("CreateBonusMoveFly");
}

Ref<IAnimation> GameplayAnimationFactory::CreateBonusMoveAppear(View, GameEntity&) {
    throw NotImplementedException("CreateBonusMoveAppear");
}

Ref<IAnimation> GameplayAnimationFactory::CreateChangeMoveCounter(Ref<IUIGamePanel>, int, float) {
    throw NotImplementedException("CreateChangeMoveCounter");
}

Ref<IAnimation> GameplayAnimationFactory::CreateAddMovesAnimation(Ref<IUIGamePanel>, int, int) {
    throw NotImplementedException("CreateAddMovesAnimation");
}

AnimationWithLock GameplayAnimationFactory::CreateAccumulativeBonusMovesActivation() {
    throw NotImplementedException("CreateAccumulativeBonusMovesActivation");
}

Ref<IAnimation> GameplayAnimationFactory::CreateAccumulateBonusActivation() {
    throw NotImplementedException("CreateAccumulateBonusActivation");
}

AnimationWithTime GameplayAnimationFactory::CreateAccumulativeBonusReplaceElement(View, View) {
    throw NotImplementedException("CreateAccumulativeBonusReplaceElement");
}

Ref<ILightningFadeAnimation> GameplayAnimationFactory::CreateLightningFade() {
    throw NotImplementedException("CreateLightningFade");
}

Ref<IAnimation> GameplayAnimationFactory::CreateLightningFlyToPanel(Ref<ILightningFadeAnimation>, Position) {
    throw NotImplementedException("CreateLightningFlyToPanel");
}

Ref<IAnimation> GameplayAnimationFactory::CreateAccumulateBonus(Ref<IAnimation>, int) {
    throw NotImplementedException("CreateAccumulateBonus");
}

}  // namespace calverin
