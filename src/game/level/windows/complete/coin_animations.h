// How coins get into the wallet of the level-complete popup.
#pragma once

#include "game/level/windows/complete/end_level_animation.h"

namespace calverin {

class ICommonTaskFactory;
class IObjectManager;
class LevelAnimationFactory;

/// The wallet swallows, and its counter runs up to `count`. Several may overlap: the newest takes the wallet over.
class EndLevelPopupWindowWalletAnimation final : public EndLevelAnimation {
public:
    static constexpr int kMinCoinsForLongEffect = 3;

    using Inject = Deps<IUIAnimationFactory>;
    explicit EndLevelPopupWindowWalletAnimation(IUIAnimationFactory& animationFactory)
        : EndLevelAnimation(animationFactory) {}

    void Setup(Ref<UIEndLevelPopupWindow> window, int count);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;

    void OnWalletEvent(const std::string& eventId);
    void StopListening();
    void CountUp();
    void OnCounted(const TaskResult& result);
    void OnWalletPlayed();
    void ClaimSuccess();

    int _count = 0;
    bool _isWalletPlayed = false;
    bool _isWaitingForAddCoinsComplete = false;
};

/// One coin arcs from a place on the board to just above the wallet, and drops in.
class LevelCompleteCoinsFlyAnimation final : public EndLevelAnimation {
public:
    using Coins = std::vector<Ref<UISkeletalAnimated>>;

    using Inject = Deps<IUIAnimationFactory, IObjectManager, ICommonTaskFactory, LevelAnimationFactory>;
    LevelCompleteCoinsFlyAnimation(IUIAnimationFactory& animationFactory, IObjectManager& objectManager,
                                   ICommonTaskFactory& commonTaskFactory, LevelAnimationFactory& levelAnimations);

    /// The coin is borrowed from `freeCoins`, or else made, and is returned there however the flight ends.
    void Setup(Ref<UIEndLevelPopupWindow> window, const Vec3& position, int count, Coins& freeCoins);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;

    Ref<UISkeletalAnimated> TakeCoin();
    Ref<Tween> Flight() const;
    void Drop();
    void ReturnCoin();

    IObjectManager& _objectManager;
    ICommonTaskFactory& _commonTaskFactory;
    LevelAnimationFactory& _levelAnimations;
    Vec3 _position{0};
    int _count = 0;
    Coins* _freeCoins = nullptr;
    Ref<UISkeletalAnimated> _coin;
};

}  // namespace calverin
