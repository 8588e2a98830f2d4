// The view that celebrates a won level, and the names of what its skeletons play.
#pragma once

#include "ui/framework/states/state_behaviour.h"
#include "ui/framework/views/ui_window.h"

namespace calverin {

class ITrigger;
class UIRichText;
class UISkeletalAnimated;
class UITransformComponent;

/// The opening; the board spending its bonuses; the result.
NAMED_ENUM(EndLevelPopupState, None = 0, Stage1 = 1, Stage2 = 2, Stage3 = 4);
class EndLevelPopupStateBehavior final : public StateBehaviour<EndLevelPopupState> {};

namespace CoinsAnimationId {
inline constexpr const char* kFly = "CoinFly";
/// Has the event "CoinsFlown".
inline constexpr const char* kStart = "StartCoinsIn";
inline constexpr const char* kInPanel = "CoinsInPanel";
}  // namespace CoinsAnimationId

namespace StarAnimationId {
inline constexpr const char* kAppear = "Appear";
inline constexpr const char* kIdle = "Idle";
/// Has the event "FlyComplete".
inline constexpr const char* kDisappear = "Disappear";
inline constexpr const char* kDisappearEffect = "DisappearEffect";
}  // namespace StarAnimationId

namespace WalletAnimationId {
inline constexpr const char* kAppear = "Appear";
inline constexpr const char* kCoinInEffect = "CoinInEffect";
inline constexpr const char* kCoinsInBack = "CoinInBack";
/// Has both events of `WalletEventId`.
inline constexpr const char* kCountInFront = "CoinInFront";
inline constexpr const char* kIdleFront = "IdleFront";
inline constexpr const char* kCounterEffect = "CounterEffect";
inline constexpr const char* kCounterEffectLong = "CounterEffectLong";
inline constexpr const char* kDisappear = "Disappear";
}  // namespace WalletAnimationId

namespace WalletEventId {
inline constexpr const char* kCoinsInEffectReady = "CoinInEffectReady";
inline constexpr const char* kCounterEffectReady = "CounterEffectReady";
}  // namespace WalletEventId

/// A template must set them all.
struct EndLevelPopupWindowAnimationComponents {
    static void DescribeFields(FieldList& fields);

    // The opening.
    Ref<UITransformComponent> plateTransform;
    Ref<UITransformComponent> labelTransform;
    Ref<UITransformComponent> coverTransform;
    Ref<UITransformComponent> characterTransform;
    Ref<UISkeletalAnimated> characterAnimation;
    Ref<UISkeletalAnimated> startCoinsAnimation;
    Ref<UISkeletalAnimated> effectAnimation;

    // The wallet.
    Ref<UISkeletalAnimated> walletFrontAnimation;
    Ref<UISkeletalAnimated> walletBackAnimation;
    Ref<UISkeletalAnimated> walletCoinInEffectAnimation;
    Ref<UISkeletalAnimated> walletCounterEffectAnimation;
    Ref<UITransformComponent> walletLabelTransform;
    /// Copied for each flying coin, which becomes the second child of its parent: between the back and the front.
    Ref<UISkeletalAnimated> coinAnimation;

    // The result.
    Ref<UISkeletalAnimated> starsAnimation;
    Ref<UISkeletalAnimated> starDisappearEffect;
    Ref<UITransformComponent> starsCounterTransform;
    Ref<UISkeletalAnimated> glowAnimation;
    Ref<UITransformComponent> labelExcellentTransform;
    Ref<UITransformComponent> coinWithCounterTransform;
    Ref<UITransformComponent> coinInLastCounterTransform;
    Ref<UITransformComponent> continueButtonTransform;
    /// The prize coins, and their carrier, which is anchored to the upper left like the HUD's coins.
    Ref<UISkeletalAnimated> coinsInPanelAnimation;
    Ref<UITransformComponent> coinsInPanelTransform;
};

/// Fields: purseLabelDisplay, coinsLabelDisplay, starsLabelDisplay, skipButton, stateSwitcher, animationComponents.
class UIEndLevelPopupWindow final : public UIWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::EndLevelPopup; }
    const EndLevelPopupWindowAnimationComponents& animationComponents() const { return _animationComponents; }
    /// Skips in the second stage, and continues in the third.
    Ref<ITrigger> skipTrigger() const;

    /// The number that both counters show.
    int coins() const { return _coins; }
    void SetCoins(int coins);
    /// The highest total that has reached the wallet: coins do not arrive in the order in which they set out.
    int walletTotal() const { return _walletTotal; }
    /// The animation that took the wallet over last; 0 before the first of a showing.
    ObjectId walletPlayer() const { return _walletPlayer; }
    void TakeWallet(const Object& animation, int total);

    void Setup(int starsMultiplier);
    void SetState(EndLevelPopupState value);
    void SetVisibilitySkipButton(bool isVisible);

    std::string ToString() const override { return Concat("UIEndLevelPopupWindow{name=", name(), "}"); }

private:
    Ref<UIRichText> _purseLabelDisplay;
    Ref<UIRichText> _coinsLabelDisplay;
    Ref<UIRichText> _starsLabelDisplay;
    Ref<UIButton> _skipButton;
    Ref<EndLevelPopupStateBehavior> _stateSwitcher;
    EndLevelPopupWindowAnimationComponents _animationComponents;
    int _coins = 0;
    int _walletTotal = 0;
    ObjectId _walletPlayer = 0;
};

}  // namespace calverin
