// Makes the animations that belong to the level's windows. Each is the caller's, and is yet to be executed.
#pragma once

#include "core/feature/factory.h"
#include "game/level/level_windows.h"

namespace calverin {

class IAnimation;
class UIEndLevelPopupWindow;
class UILevelGoalsWindow;
class UISkeletalAnimated;
class UIStartLevelWindow;

class LevelAnimationFactory final : public FactoryByDependencyInjection {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    Ref<IAnimation> CreateRestartLevelWindowAnimation(Ref<UIStartLevelWindow> window,
                                                      StartLevelWindowState windowState);
    Ref<IAnimation> CreateOpenLevelGoalsWindowAnimation(const Ref<UILevelGoalsWindow>& window);

    /// `coins` are those collected during the level.
    Ref<IAnimation> CreateOpenLevelCompleteWindowAnimation(Ref<UIEndLevelPopupWindow> window, int coins);
    /// From a place in the world. In these two, `count` is the new total.
    Ref<IAnimation> CreateLevelCompleteCoinsFlyAnimation(Ref<UIEndLevelPopupWindow> window, const Vec3& position,
                                                         int count);
    Ref<IAnimation> CreateEndLevelPopupWindowWalletAnimation(Ref<UIEndLevelPopupWindow> window, int count);
    Ref<IAnimation> CreateEndLevelPopupWindowStageCompleteAnimation(Ref<UIEndLevelPopupWindow> window);
    Ref<IAnimation> CreateEndLevelPopupWindowCloseAnimation(Ref<UIEndLevelPopupWindow> window,
                                                            Action onPrizesFlyComplete);

private:
    void DoManagedDispose() override { _coinsAnimations.clear(); }

    /// The coins that are not in flight.
    std::vector<Ref<UISkeletalAnimated>> _coinsAnimations;
};

}  // namespace calverin
