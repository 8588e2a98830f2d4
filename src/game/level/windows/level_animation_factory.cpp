/*
 * Turns each request for a window's animation into a `Create` call for the class that plays it,
 * and returns it as a plain `IAnimation`, so callers need not know the concrete classes. The
 * arguments go on in the order in which the class's `Setup` takes them. The one state added here
 * is the store of idle coins, which outlives a single flight.
 */
#include "game/level/windows/level_animation_factory.h"

#include "game/level/windows/complete/coin_animations.h"
#include "game/level/windows/complete/stage_animations.h"
#include "game/level/windows/level_goals_window.h"
#include "game/level/windows/restart_level_animations.h"

namespace calverin {

Ref<IAnimation> LevelAnimationFactory::CreateRestartLevelWindowAnimation(Ref<UIStartLevelWindow> window,
                                                                         StartLevelWindowState windowState) {
    // The compiler checks these arguments only through `Create`, so a change to the animation's
    // `Setup` has to be matched here.
    return Create<NewRestartLevelWindowAnimation>(std::move(window), windowState);
}

Ref<IAnimation> LevelAnimationFactory::CreateOpenLevelGoalsWindowAnimation(const Ref<UILevelGoalsWindow>& window) {
    return Create<LevelGoalsWindowAnimation>(window);
}

Ref<IAnimation> LevelAnimationFactory::CreateOpenLevelCompleteWindowAnimation(Ref<UIEndLevelPopupWindow> window,
                                                                              int coins) {
    return Create<OpenLevelCompleteWindowAnimation>(std::move(window), coins);
}

Ref<IAnimation> LevelAnimationFactory::CreateLevelCompleteCoinsFlyAnimation(Ref<UIEndLevelPopupWindow> window,
                                                                            const Vec3& position, int count) {
    // The flight is also given the factory's store of idle coins, which is emptied when the
    // factory is disposed.
    return Create<LevelCompleteCoinsFlyAnimation>(std::move(window), position, count, _coinsAnimations);
}

Ref<IAnimation> LevelAnimationFactory::CreateEndLevelPopupWindowWalletAnimation(Ref<UIEndLevelPopupWindow> window,
                                                                                int count) {
    return Create<EndLevelPopupWindowWalletAnimation>(std::move(window), count);
}

Ref<IAnimation> LevelAnimationFactory::CreateEndLevelPopupWindowStageCompleteAnimation(
    Ref<UIEndLevelPopupWindow> window) {
    return Create<EndLevelPopupWindowStageCompleteAnimation>(std::move(window));
}

Ref<IAnimation> LevelAnimationFactory::CreateEndLevelPopupWindowCloseAnimation(Ref<UIEndLevelPopupWindow> window,
                                                                               Action onPrizesFlyComplete) {
    // The callback is moved on to the closing animation, which calls it when the prizes have
    // arrived or their flight was cut short.
    return Create<EndLevelPopupWindowCloseAnimation>(std::move(window), std::move(onPrizesFlyComplete));
}

}  // namespace calverin
