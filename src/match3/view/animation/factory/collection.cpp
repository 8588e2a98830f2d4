#include "match3/view/animation/factory/animation_factory_impl.h"

namespace calverin {

Ref<IEventAnimation> GameplayAnimationFactory::CreateCollect(View, ElementType) {
    throw NotImplementedException("CreateCollect");
}

Ref<IAnimation> GameplayAnimationFactory::CreateMatchedCollect(View) {
    throw NotImplementedException("CreateMatchedCollect");
}

AnimationWithLock GameplayAnimationFactory::CreateGoalElementCollect(View, int, ElementType) {
    throw NotImplementedException("CreateGoalElementCollect");
}

AnimationWithLock GameplayAnimationFactory::CreateStatuetteElementCollect(View, Position, Direction2D, int) {
    throw NotImplementedException("CreateStatuetteElementCollect");
}

AnimationWithLock GameplayAnimationFactory::CreateComboMatchCollect(View, const std::vector<View>&, SoundEffect) {
    throw NotImplementedException("CreateComboMatchCollect");
}

}  // namespace calverin
