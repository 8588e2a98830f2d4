/*
 * Makes the models through `Make`, and on disposal returns one to an empty uid with both flags
 * off, so it no longer names an animation.
 */
#include "presentation/animation/entity_animation.h"

namespace calverin {

std::string EntityAnimation::ToString() const {
    return Concat("EntityAnimation{uid=", _uid, ", isConst=", _isConst, "}");
}

void EntityAnimation::DoManagedDispose() {
    _uid.clear();
    _isConst = false;
    _notLoop = false;
}

Ref<IEntityAnimation> AnimationModelFactory::CreateAnimation(std::string uid, bool isConst, bool notLoop) {
    return Make<EntityAnimation>(std::move(uid), isConst, notLoop);
}

}  // namespace calverin
