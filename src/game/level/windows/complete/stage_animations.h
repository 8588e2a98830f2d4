// How the level-complete popup opens, shows the result, and closes.
#pragma once

#include "game/level/windows/complete/end_level_animation.h"

namespace calverin {

class IAudioController;
class ICommonTaskFactory;
class IUIController;
class LevelAnimationFactory;
class LocationScreenUIView;
class UITaskFactory;

/// A plate drops in and leaves, the detective and the wallet come in, and the level's coins pour into the wallet.
class OpenLevelCompleteWindowAnimation final : public EndLevelAnimation {
public:
    static constexpr const char* kCoinsFlownEvent = "CoinsFlown";

    using Inject = Deps<IUIAnimationFactory, IAudioController, ICommonTaskFactory, LevelAnimationFactory>;
    OpenLevelCompleteWindowAnimation(IUIAnimationFactory& animationFactory, IAudioController& audioController,
                                     ICommonTaskFactory& commonTaskFactory, LevelAnimationFactory& levelAnimations);

    void Setup(Ref<UIEndLevelPopupWindow> window, int coins);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;

    Ref<Tween> CharacterTimeline();
    Ref<Tween> PlateTimeline();
    void ShowWallet();
    void OnWalletAppeared();
    void PourCoins();

    IAudioController& _audioController;
    ICommonTaskFactory& _commonTaskFactory;
    LevelAnimationFactory& _levelAnimations;
    int _coins = 0;
    Vec3 _characterPosition{0};
    Vec3 _platePosition{0};
};

/// The base of the two animations during which the top of the location's HUD is shown, for the prizes to fly to.
class EndLevelResultAnimation : public EndLevelAnimation {
public:
    using Inject = Deps<IUIAnimationFactory, IAudioController, ICommonTaskFactory, IUIController, UITaskFactory>;
    EndLevelResultAnimation(IUIAnimationFactory& animationFactory, IAudioController& audioController,
                            ICommonTaskFactory& commonTaskFactory, IUIController& uiController,
                            UITaskFactory& uiTaskFactory);

protected:
    const LocationScreenUIView& hud() const;
    Ref<ITask> CreateShowHideHud(bool show, std::string_view caller = __builtin_FUNCTION()) const;
    /// Joins the two ends of a phase, which may come in either order: true for the second.
    bool NoteEnd() { return std::exchange(_isOtherEnded, true); }

    IAudioController& audioController() const { return _audioController; }
    ICommonTaskFactory& commonTaskFactory() const { return _commonTaskFactory; }

private:
    IAudioController& _audioController;
    ICommonTaskFactory& _commonTaskFactory;
    IUIController& _uiController;
    UITaskFactory& _uiTaskFactory;
    bool _isOtherEnded = false;
};

/// The wallet goes and the screen darkens; then the star, the praise, the counters and the button come in.
class EndLevelPopupWindowStageCompleteAnimation final : public EndLevelResultAnimation {
public:
    using EndLevelResultAnimation::EndLevelResultAnimation;
    void Setup(Ref<UIEndLevelPopupWindow> window) { SetupComplete(std::move(window)); }

private:
    void DoExecuteIfSetup() override;

    void HideResult();
    void DismissWallet();
    Ref<Tween> CoverTimeline() const;
    void OnCoverAnimationComplete();
    Ref<Tween> ResultTimeline() const;
    /// Beside the task, the sound after its delay.
    Ref<ITask> WithSound(Ref<ITask> task, SoundEffect sound);
    void SucceedAtSecondEnd();
};

/// The prizes fly to the HUD, and all else leaves. However it ends, the popup is ready for its next showing.
class EndLevelPopupWindowCloseAnimation final : public EndLevelResultAnimation {
public:
    static constexpr const char* kFlyCompleteEvent = "FlyComplete";

    using EndLevelResultAnimation::EndLevelResultAnimation;
    /// The callback hears when the prizes have arrived, or their flight was cut short.
    void Setup(Ref<UIEndLevelPopupWindow> window, Action onPrizesFlyComplete);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;

    void OnExcellentHide();
    Ref<ITask> CreatePrizeFlight();
    Ref<Tween> StarFlight();
    Ref<Tween> FadeOutTimeline() const;
    void PutAwayAndJoin(UISkeletalAnimated& part);
    void PlayHideUIAnimation();

    Action _onPrizesFlyComplete;
    Vec2 _starPosition{0};
    Vec3 _characterPosition{0};
    Vec3 _coinsInPanelPosition{0};
};

}  // namespace calverin
