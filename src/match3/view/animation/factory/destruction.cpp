#include "match3/view/animation/factory/animation_factory_impl.h"

namespace calverin {

Ref<IEventAnimation> GameplayAnimationFactory::CreateSuperComboSwap(View, View, Position, Position, bool, bool) {
    throw NotImplementedException("CreateSuperComboSwap");
}

AnimationWithLock GameplayAnimationFactory::CreateLineComboDestroyEffect(Ref<IAnimation>, Ref<IGameplayAnimatedView>,
                                                                         Position, std::optional<Position>,
                                                                         std::optional<Position>, Axis2D, bool,
                                                                         std::string_view, std::optional<int>,
                                                                         SoundEffect) {
    throw NotImplementedException("CreateLineComboDestroyEffect");
}

Ref<IAnimation> GameplayAnimationFactory::CreateComboDestroy(View, Ref<IGameplayAnimatedView>, ComboType) {
    throw NotImplementedException("CreateComboDestroy");
}

Ref<IAnimation> GameplayAnimationFactory::CreateLoseHealth(View, ElementType, int) {
    throw NotImplementedException("CreateLoseHealth");
}

Ref<IAnimation> GameplayAnimationFactory::CreateCrystalMatchedEffect(View) {
    throw NotImplementedException("CreateCrystalMatchedEffect");
}

Ref<IEventAnimation> GameplayAnimationFactory::CreateRainbowActivationCharge(Position, Position, float) {
    throw NotImplementedException("CreateRainbowActivationCharge");
}

Ref<IAnimation> GameplayAnimationFactory::CreateRainbowSuperComboFlash(Position) {
    throw NotImplementedException("CreateRainbowSuperComboFlash");
}

Ref<IAnimation> GameplayAnimationFactory::CreateRadialDetonationEffect(Position) {
    throw NotImplementedException("CreateRadialDetonationEffect");
}

Ref<IAnimation> GameplayAnimationFactory::CreateRadialDetonationEffect(Ref<IAnimation>, Position) {
    throw NotImplementedException("CreateRadialDetonationEffect");
}

Ref<IAnimation> GameplayAnimationFactory::CreateSuperComboRadialDetonationEffect(Position, AnimationId, SoundEffect) {
    throw NotImplementedException("CreateSuperComboRadialDetonationEffect");
}

Ref<IAnimation> GameplayAnimationFactory::CreateRadialSlotEffect(Position) {
    throw NotImplementedException("CreateRadialSlotEffect");
}

Ref<IAnimation> GameplayAnimationFactory::CreateRadialSlotEffect(Ref<IAnimation>, Position, float) {
    throw NotImplementedException("CreateRadialSlotEffect");
}

Ref<IAnimation> GameplayAnimationFactory::CreateRadialDestroyingElementEffect(Position) {
    throw NotImplementedException("CreateRadialDestroyingElementEffect");
}

}  // namespace calverin
