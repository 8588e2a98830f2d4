/*
 * Keeps an ordered list of animations and hands each time step on to them from a copy of that
 * list, so that an animation may register or unregister others while the step is under way.
 */
#include "match3/view/animation/gameplay_animation_manager.h"

#include <algorithm>

#include "presentation/skeletal/manual_update_animation.h"

namespace calverin {

void GameplayAnimationManager::RegisterAnimation(Ref<IManualUpdateAnimation> animatedView) {
    Require(animatedView, "animatedView");
    if (std::find(_animations.begin(), _animations.end(), animatedView) != _animations.end()) {
        LogError(Concat("Attempt to register already registered animation: ", animatedView));
        return;
    }
    _animations.push_back(std::move(animatedView));
}

void GameplayAnimationManager::UnregisterAnimation(const Ref<IManualUpdateAnimation>& animatedView) {
    std::erase(_animations, Require(animatedView, "animatedView"));
}

void GameplayAnimationManager::ScheduleUpdate(float deltaTimeSeconds) {
    if (deltaTimeSeconds < 0) {
        throw ArgumentOutOfRangeException("deltaTimeSeconds", "deltaTimeSeconds should be greater than or equal to 0.");
    }
    // The copy holds its own references, so an animation unregistered during the loop still gets
    // this step. The buffer is a member so that its storage can serve again.
    _buffer = _animations;
    for (const Ref<IManualUpdateAnimation>& animation : _buffer) {
        animation->ScheduleUpdate(deltaTimeSeconds);
    }
    _buffer.clear();
}

}  // namespace calverin
