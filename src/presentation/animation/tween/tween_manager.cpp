/*
 * Thin layer over the shared tween runner: it reserves room once, starts tweens that are not yet
 * playing, and passes manual time steps on.
 */
#include "presentation/animation/tween/tween_manager.h"

#include "platform/tween/tween_runner.h"

namespace calverin {

void TweenManager::Initialize() {
    constexpr size_t kTweenCapacity = 1000;
    constexpr size_t kSequenceCapacity = 325;
    // The exchange sets the flag and tests its old value in one step, so a second call throws
    // before reserving again.
    if (std::exchange(_initialized, true)) {
        throw InvalidOperationException("TweenManager has been initialized already!");
    }
    Tweens().Reserve(kTweenCapacity + kSequenceCapacity);
}

void TweenManager::Play(const Ref<Tween>& tween, const Action& onComplete) {
    if (Require(tween, "tween")->isPlaying()) {
        throw ArgumentException("Provided tween has been started already!", "tween");
    }
    // The callback is attached before Play, so that it is in place even if the tween ends at once.
    tween->OnComplete(onComplete)->Play();
}

void TweenManager::ManualUpdate(float deltaTimeSeconds) {
    Tweens().ManualUpdate(deltaTimeSeconds);
}

}  // namespace calverin
